#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/GiftCalendar.h"

namespace drive {

/// Services on this machine's loopback address, for scripts that play the game's online side: a mix service with
/// its settings, its picture and its page, and a game server with its gift calendar and connectivity probe, which
/// can be told to go away, come back, fail, stall or send garbage. It answers for as long as it exists, over every
/// launch of the game, and reaches nothing beyond the machine. It answers from a process of its own, forked before any
/// launch, so that each launch's process holds nothing of it.
class StandInServices {
 public:
  StandInServices();
  ~StandInServices();
  StandInServices(const StandInServices&) = delete;

  /// "http://127.0.0.1:PORT", with no slash at the end.
  const std::string& Address() const { return address_; }
  /// The game server's, on a port of its own that goes away when it is told to: "http://127.0.0.1:PORT".
  const std::string& GameServer() const { return gameServer_; }

  /// What a GET of `path` answers: its status, its type and its body.
  struct Answer {
    int status = 404;
    std::string type = "text/plain";
    std::string body = "not here";
  };
  Answer Get(std::string_view path) const;

  /// Tells the stand-in game server, from any process, what it is to do from now on: "away", "back", "answer",
  /// "fail", "stall", "garbage TEXT", or "gift ID DATE" to add a gift to its calendar. Throws std::runtime_error
  /// when the services do not take it.
  static void Tell(const std::string& address, const std::string& order);

 private:
  struct Request {
    std::string method;
    std::string path;
    std::string body;
  };

  [[noreturn]] void Serve();
  void Take(int connection, bool gameServer);
  Answer Serve(const Request& request, bool gameServer, bool& stall);
  Answer Obey(std::string_view order);
  void Listen(bool gameServer);
  void ReleaseStalled();

  int listener_ = -1;
  int gameListener_ = -1;
  uint16_t gamePort_ = 0;
  std::string address_;
  std::string gameServer_;
  pid_t server_ = -1;
  GiftCalendar calendar_;
  std::vector<int> stalled_;  ///< Connections of requests that wait for the stall to end.
};

}  // namespace drive
