#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "host/ServiceSettings.h"
#include "kit/platform/Platform.h"

class IKeloServerTokenProvider;

/// The game server's client. Every failure is reported through the callback, which may be empty. While the server has
/// no address, every request is answered at once with "No connection".
class KeloServerAPI {
 public:
  struct Request {
    std::string endpointPath;
    std::optional<Data> postData;  ///< Without it, the request is a GET.
    Table<std::string, std::string> headers;
    float timeout = 20;                ///< Seconds.
    size_t maxAnswerBytes = 32 << 20;  ///< A longer answer is a failure.

    /// Neither of these holds the token, so they are fit for logs and files.
    std::string GetHeadersString() const;
    std::string GetCacheIdentifier() const;
  };

  /// Besides the codes below, `code` can be an HTTP status, or -1 when there is none.
  struct Error {
    static constexpr int kServerFault = 1001;
    static constexpr int kTimeout = 2000;
    static constexpr int kUnreadableAnswer = 2001;
    static constexpr int kNoConnection = 2003;
    static constexpr int kNotCached = 2004;

    int code = 0;
    std::string message;

    std::string ToString() const;
  };

  struct Response {
    int httpStatusCode = 0;  ///< 0 when no answer came.
    std::optional<Error> error;
    Data body;

    bool HasError() const { return error.has_value(); }
  };

  using ResponseCallback = Action<const Response&>;
  using ErrorCallback = Action<const std::optional<Error>&>;

  /// Hosts the routines of all requests, across scenes.
  class RoutineBehaviour : public Behaviour {
   public:
    static Ref<RoutineBehaviour> GetInstance();
  };

  static const std::string& BASE_URL_PRODUCTION() { return ServiceSettings::Current().GameServer; }
  static const std::string& BASE_URL_STAGING() { return ServiceSettings::Current().GameServerStaging; }
  static const std::string& BASE_URL_DEV() { return ServiceSettings::Current().GameServerDevelopment; }
  static const std::string& BASE_URL_DEV_GROWTH() { return ServiceSettings::Current().GameServerGrowth; }
  static const std::string& BaseURL() { return baseUrl_ ? *baseUrl_ : BASE_URL_PRODUCTION(); }
  static void SetBaseURL(std::string url) { baseUrl_ = std::move(url); }
  static bool IsUsingProductionEnvironment() { return BaseURL() == BASE_URL_PRODUCTION(); }

  static void Init(Shared<IKeloServerTokenProvider> tokenProvider) { tokenProvider_ = std::move(tokenProvider); }
  /// Empty when there is none, or when it cannot be read.
  static std::string GetToken();
  static void SetToken(const std::string& token);

  /// A cached answer that is at most `cacheMaxAge` seconds old is given at once. With 0, the server is always asked.
  static void SendRequest(Request request, ResponseCallback callback, int cacheMaxAge = 0);
  static void SendRequest(const std::string& endpointPath, ResponseCallback callback, int cacheMaxAge = 0);

  // A request given to these must carry the headers with which it was sent; a path gets the default ones.
  /// Never asks the server. A negative age admits any.
  static void GetCachedResponse(const Request& request, ResponseCallback callback, int maxAge);
  static void GetCachedResponse(const std::string& endpointPath, ResponseCallback callback, int maxAge);
  static void ClearCacheResponse(const Request& request);
  static void ClearCacheResponse(const std::string& endpointPath);

  /// The headers that a request is sent with, so that its cached answer can be found.
  static Request AddDefaultHeaders(Request request) { return WithDefaultHeaders(std::move(request)); }

  static void CreateAccountIfNeeded(ErrorCallback callback);
  static void CreateAccount(ErrorCallback callback);

  /// Null for a platform whose store the server does not know.
  static Data PlatformToStoreString(Kelo::Platform::Platform platform);

 private:
  static Request WithDefaultHeaders(Request request);
  static Response GetCachedResponseInternal(const Request& request, int maxAge);
  static Routine RequestRoutine(Request request, ResponseCallback callback, bool isRetry);
  static void CreateNewTokenAndRetry(Request request, ResponseCallback callback);
  static std::optional<Error> KeepTokenOf(const Response& response);

  static inline std::optional<std::string> baseUrl_;
  static inline Shared<IKeloServerTokenProvider> tokenProvider_;
};
