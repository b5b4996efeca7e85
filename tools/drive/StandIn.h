#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace drive {

/// Services on this machine's loopback address, for scripts that play the game's online side: a mix service with
/// its settings, its picture and its page. It answers from the driver's own process for as long as it exists, over
/// every launch of the game, and reaches nothing beyond the machine. It answers from a process of its own, forked
/// before any launch, so that each launch's process holds nothing of it.
class StandInServices {
 public:
  StandInServices();
  ~StandInServices();
  StandInServices(const StandInServices&) = delete;

  /// "http://127.0.0.1:PORT", with no slash at the end.
  const std::string& Address() const { return address_; }

  /// What a GET of `path` answers: its status, its type and its body.
  struct Answer {
    int status = 404;
    std::string type = "text/plain";
    std::string body = "not here";
  };
  Answer Get(std::string_view path) const;

 private:
  [[noreturn]] void Serve();
  void Reply(int connection) const;

  int listener_ = -1;
  std::string address_;
  pid_t server_ = -1;
};

}  // namespace drive
