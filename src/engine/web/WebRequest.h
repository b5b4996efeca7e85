#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WebOptions {
  std::map<std::string, std::string> Headers;
  float Timeout = 60;          ///< Real seconds for the whole transfer.
  size_t MaxBytes = 32 << 20;  ///< Of the answer's body.
};

/// An http or https transfer that runs on its own thread from the moment it is made. A routine can `co_await` it.
/// Copies share the transfer, and dropping the last one cancels it. When the program ends, the transfers still under
/// way are cancelled, and the end waits a moment for them.
class WebRequest {
 public:
  static WebRequest Get(std::string url, WebOptions options = {});
  static WebRequest Post(std::string url, std::string body, WebOptions options = {});
  /// How many transfers are still under way, cancelled ones included until they end.
  static int Unfinished();

  bool IsDone() const;
  bool KeepWaiting() const { return !IsDone(); }
  /// Ends the transfer soon, with an error.
  void Cancel();
  const std::string& Url() const;

  // Until the request is done, the rest is empty.

  /// Empty on success. Otherwise what went wrong on the way or, for a status of 400 and above, the status and its
  /// reason ("404 Not Found"), in which case there are headers and a body all the same.
  const std::string& Error() const;
  /// 0 when no answer came.
  int Status() const;
  /// Such as "HTTP/1.1 200 OK".
  const std::string& StatusLine() const;
  /// With their names in lower case.
  const std::map<std::string, std::string>& Headers() const;
  /// The name's case does not matter.
  std::optional<std::string> Header(std::string_view name) const;
  const std::string& Body() const;

 private:
  struct Answer;
  class Transfer;

  explicit WebRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

  std::shared_ptr<Transfer> transfer_;
};

}  // namespace engine
