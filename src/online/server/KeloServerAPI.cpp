#include "online/server/KeloServerAPI.h"

#include <charconv>

#include "engine/web/Network.h"
#include "engine/web/WebRequest.h"
#include "online/server/IKeloServerTokenProvider.h"
#include "online/server/KeloServerCache.h"

DESCRIBE(KeloServerAPI::RoutineBehaviour, Behaviour);

namespace {

constexpr const char* kAccountsPath = "/accounts";
constexpr const char* kAuthorizationHeader = "Authorization";

constexpr int kStatusUnknown = -1;
constexpr int kStatusOk = 200;
constexpr int kStatusUnauthorized = 401;
constexpr int kStatusServerError = 500;

/// The standard reason phrases of the error statuses, as written in the protocol's own list.
constexpr std::pair<int, std::string_view> kErrorReasonPhrases[] = {
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Content Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {426, "Upgrade Required"},
    {429, "Too Many Requests"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
};

/// A status's name in the log: its reason phrase run together ("InternalServerError"), or its number.
std::string NameOfErrorStatus(int status) {
  for (const auto& [code, phrase] : kErrorReasonPhrases) {
    if (code != status) continue;
    std::string name;
    for (const char letter : phrase) {
      if (letter != ' ') name += letter;
    }
    return name;
  }
  return std::to_string(status);
}

/// From a line such as "HTTP/1.1 200 OK".
int GetHTTPStatusCode(std::string_view line) {
  if (line.empty()) {
    Log::Warning("Missing status key responseHeader");
    return kStatusUnknown;
  }
  const size_t blank = line.find(' ');
  if (blank == line.npos) {
    Log::Error("Can not parse status header {}", Log::Excerpt(line));
    return kStatusUnknown;
  }
  const std::string_view digits = line.substr(blank + 1, line.find(' ', blank + 1) - blank - 1);
  int status = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), status);
  if (error == std::errc() && end == digits.end()) return status;
  Log::Error("Could not parse status code out of {}", Log::Excerpt(digits));
  return kStatusUnknown;
}

/// The answer to such a request holds the token: it must reach neither the cache nor the log.
bool CreatesAccount(const KeloServerAPI::Request& request) { return request.endpointPath == kAccountsPath; }

std::string TextInAnswer(const Data& body, std::string_view key) {
  const Data* value = body.Find(key);
  return value && value->IsText() ? value->AsText() : "";
}

WebRequest StartTransfer(const KeloServerAPI::Request& request) {
  WebOptions options{.Headers = {request.headers.begin(), request.headers.end()}};
  options.MaxBytes = request.maxAnswerBytes;
  options.Timeout += request.timeout;  // So that the request's own countdown runs out first.
  const std::string url = KeloServerAPI::BaseURL() + request.endpointPath;
  return request.postData ? WebRequest::Post(url, request.postData->ToJson(), options) : WebRequest::Get(url, options);
}

void ParseAnswer(const KeloServerAPI::Request& request, const WebRequest& transfer, KeloServerAPI::Response& response) {
  response.body = Data::Map();
  if (transfer.Body().empty()) return;
  try {
    Data body = Data::FromJson(transfer.Body());
    if (!body.IsMap()) throw ContentError("Not a JSON object");  // `AsMap` would quote the text.
    response.body = std::move(body);
  } catch (const ContentError& error) {
    Log::Warning("Failed to parse json of request {}: {}\nerror:{}\nheaders:{}", transfer.Url(),
                 CreatesAccount(request) ? "(withheld)" : Log::Excerpt(transfer.Body()), Log::Excerpt(error.what()),
                 request.GetHeadersString());
    response.error = {KeloServerAPI::Error::kUnreadableAnswer,
                      fmt::format("Failed to parse json with error {}", error.what())};
  }
}

void ReportTransferError(const WebRequest& transfer, KeloServerAPI::Response& response) {
  const int status = response.httpStatusCode;
  response.error = {status, transfer.Error()};
  Log::Info("Kelo Server Response {}: {} {}", transfer.Url(), NameOfErrorStatus(status),
            Log::Excerpt(transfer.Error()));
  const Data* code = response.body.Find("code");
  if (status == kStatusServerError && code && *code == Data(KeloServerAPI::Error::kServerFault))
    response.error = {KeloServerAPI::Error::kServerFault, Log::Excerpt(TextInAnswer(response.body, "message"))};
}

}  // namespace

std::string KeloServerAPI::Request::GetHeadersString() const {
  std::string text;
  for (const auto& [name, value] : headers) {
    if (name != kAuthorizationHeader) text += fmt::format("{}:{} ", name, value);
  }
  return text;
}

std::string KeloServerAPI::Request::GetCacheIdentifier() const {
  return fmt::format("{}{} headers: {}{}", BaseURL(), endpointPath, GetHeadersString(),
                     postData ? " body:" + postData->ToJson() : "");
}

std::string KeloServerAPI::Error::ToString() const { return fmt::format("ERROR code: {}, message: {}", code, message); }

Ref<KeloServerAPI::RoutineBehaviour> KeloServerAPI::RoutineBehaviour::GetInstance() {
  static Ref<RoutineBehaviour> instance;
  if (!instance) {
    instance = Node::Create("Kelo Server API Coroutines")->AddComponent<RoutineBehaviour>();
    instance->node()->KeepAcrossScenes();
  }
  return instance;
}

std::string KeloServerAPI::GetToken() {
  try {
    return tokenProvider_->GetToken();
  } catch (const std::runtime_error& error) {
    Log::Error("The token cannot be read: {}", error.what());
    return {};
  }
}

void KeloServerAPI::SetToken(const std::string& token) { tokenProvider_->SetToken(token); }

KeloServerAPI::Request KeloServerAPI::WithDefaultHeaders(Request request) {
  request.headers.Set("Content-Type", "application/json");
  if (const std::string token = GetToken(); !token.empty())
    request.headers.Set(kAuthorizationHeader, "Bearer " + token);
  return request;
}

void KeloServerAPI::SendRequest(Request request, ResponseCallback callback, int cacheMaxAge) {
  request = WithDefaultHeaders(std::move(request));
  if (cacheMaxAge > 0) {
    if (const Response cached = GetCachedResponseInternal(request, cacheMaxAge); !cached.HasError())
      return callback(cached);
  }
  if (BaseURL().empty() || Network::Reach() == Reachability::None)
    return callback({.error = Error{Error::kNoConnection, "No connection"}});
  RoutineBehaviour::GetInstance()->StartRoutine(RequestRoutine(std::move(request), std::move(callback), false));
}

void KeloServerAPI::SendRequest(const std::string& endpointPath, ResponseCallback callback, int cacheMaxAge) {
  SendRequest(Request{.endpointPath = endpointPath}, std::move(callback), cacheMaxAge);
}

Routine KeloServerAPI::RequestRoutine(Request request, ResponseCallback callback, bool isRetry) {
  const WebRequest transfer = StartTransfer(request);
  for (float timeLeft = request.timeout; !transfer.IsDone(); co_await NextFrame()) {
    timeLeft -= Time::Delta();
    if (timeLeft > 0) continue;
    const Error error{Error::kTimeout, fmt::format("Request timed out after {} seconds", request.timeout)};
    Log::Error("{}", error.ToString());
    callback({.error = error});
    co_return;
  }

  Response response{.httpStatusCode = GetHTTPStatusCode(transfer.StatusLine())};
  if (response.httpStatusCode == kStatusUnauthorized && !isRetry && !CreatesAccount(request)) {
    CreateNewTokenAndRetry(std::move(request), std::move(callback));
    co_return;
  }
  ParseAnswer(request, transfer, response);
  if (!transfer.Error().empty()) ReportTransferError(transfer, response);
  if (!response.HasError() && !transfer.Body().empty() && !CreatesAccount(request))
    KeloServerCache::CacheJSONResponse(request.GetCacheIdentifier(), response.body);
  callback(response);
}

void KeloServerAPI::CreateNewTokenAndRetry(Request request, ResponseCallback callback) {
  Log::Warning("Token was invalid, creating new one and retrying");
  CreateAccount([request, callback](const std::optional<Error>& error) {
    if (error) return callback({.error = error, .body = Data::Map()});
    RoutineBehaviour::GetInstance()->StartRoutine(RequestRoutine(WithDefaultHeaders(request), callback, true));
  });
}

KeloServerAPI::Response KeloServerAPI::GetCachedResponseInternal(const Request& request, int maxAge) {
  std::optional<Data> body = KeloServerCache::GetCachedJSONResponse(request.GetCacheIdentifier(), maxAge);
  if (!body) return {.error = Error{Error::kNotCached, "No valid cache entry found"}};
  return {.httpStatusCode = kStatusOk, .body = std::move(*body)};
}

void KeloServerAPI::GetCachedResponse(const Request& request, ResponseCallback callback, int maxAge) {
  callback(GetCachedResponseInternal(request, maxAge));
}

void KeloServerAPI::GetCachedResponse(const std::string& endpointPath, ResponseCallback callback, int maxAge) {
  GetCachedResponse(WithDefaultHeaders({.endpointPath = endpointPath}), std::move(callback), maxAge);
}

void KeloServerAPI::ClearCacheResponse(const Request& request) {
  KeloServerCache::ClearCache(request.GetCacheIdentifier());
}

void KeloServerAPI::ClearCacheResponse(const std::string& endpointPath) {
  ClearCacheResponse(WithDefaultHeaders({.endpointPath = endpointPath}));
}

void KeloServerAPI::CreateAccountIfNeeded(ErrorCallback callback) {
  if (!GetToken().empty()) return callback(std::nullopt);
  CreateAccount(std::move(callback));
}

void KeloServerAPI::CreateAccount(ErrorCallback callback) {
  const auto finish = [callback](const std::optional<Error>& error) {
    if (error && !BaseURL().empty()) Log::Error("{}", error->message);
    callback(error);
  };
  Request request{.endpointPath = kAccountsPath};
  try {
    request.postData =
        Data::Map{{"name", ""}, {"password", ""}, {"email", ""}, {"deviceId", tokenProvider_->GetDeviceId()}};
  } catch (const std::runtime_error& error) {
    return finish(Error{kStatusUnknown, error.what()});
  }
  SendRequest(std::move(request), [finish](const Response& response) { finish(KeepTokenOf(response)); });
}

std::optional<KeloServerAPI::Error> KeloServerAPI::KeepTokenOf(const Response& response) {
  if (response.HasError()) return response.error;
  const std::string token = TextInAnswer(response.body, "token");
  if (token.empty()) return Error{Error::kUnreadableAnswer, "The account came without a token"};
  try {
    SetToken(token);
  } catch (const std::runtime_error& error) {
    return Error{kStatusUnknown, error.what()};
  }
  return std::nullopt;
}

Data KeloServerAPI::PlatformToStoreString(Kelo::Platform::Platform platform) {
  using enum Kelo::Platform::Platform;
  switch (platform) {
    case iOS: return "apple";
    case GooglePlay: return "google";
    case Kindle: return "amazon";
    default: return {};
  }
}
