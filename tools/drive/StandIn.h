#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace drive {

/// Services on this machine's loopback address, for scripts that play the game's online side: a mix service with
/// its settings, its picture and its page. It answers from the driver's own process for as long as it exists, over
/// every launch of the game, and reaches nothing beyond the machine.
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
  void Serve();
  void Reply(int connection) const;

  int listener_ = -1;
  std::string address_;
  std::atomic<bool> stopping_ = false;
  std::jthread thread_;
};

}  // namespace drive
