#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

class IKeloServerTokenProvider;

/// The game server's client. Every failure is reported through the callback, which may be empty.
class KeloServerAPI {
 public:
  struct Request {
    std::string endpointPath;
    std::optional<Data> postData;  ///< Without it, the request is a GET.
    Table<std::string, std::string> headers;
    float timeout = 20;  ///< Seconds.

    std::string GetHeadersString() const;
    std::string GetCacheIdentifier() const;
  };

  struct Error {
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

  void Init(Shared<IKeloServerTokenProvider> tokenProvider);

  /// A cached answer that is at most `cacheMaxAge` seconds old is given at once.
  void SendRequest(Request request, ResponseCallback callback, int cacheMaxAge = 0);
  /// Never asks the server. A negative age admits any.
  void GetCachedResponse(const Request& request, ResponseCallback callback, int maxAge);
  void ClearCacheResponse(const Request& request);
  void CreateAccountIfNeeded(ErrorCallback callback);
  void CreateAccount(ErrorCallback callback);
};
