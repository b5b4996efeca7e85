#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>

#include "engine/Engine.h"
#include "tests/support/GiftCalendar.h"
#include "tests/support/Serving.h"

/// A game server on the loopback address, for as long as it exists: it makes accounts, serves a gift calendar at
/// "/gifts", takes the gifts that a request reports as received, and answers probes at "/probe". It can be told to
/// fail, to stall until released, to send a text of the test's choosing, or to forget what it was told.
class StandInServer {
 public:
  /// A stalled request is answered when `Release`d or at the end.
  using Mode = GiftCalendar::Mode;

  /// What reached it.
  struct Request {
    std::string method;
    std::string path;
    std::string body;
  };

  StandInServer();
  ~StandInServer();

  /// Its base address for the game server, such as "http://127.0.0.1:4711/api".
  std::string GameServer() const { return serving_->Url("/api"); }
  std::string Probe() const { return serving_->Url("/probe"); }

  /// A gift that can be received from this date on ("2026-12-01").
  void AddGift(const std::string& id, const std::string& startDate);
  /// Lists a gift as received by the account, as though another device had reported it.
  void MarkReceived(const std::string& id);
  void SetMode(Mode mode);
  void SetGarbage(std::string text);
  /// While set, reports are taken but the calendar answers as before them, as a lagging copy of the server does.
  void SetIgnoreReports(bool ignore);
  /// Lets stalled requests end, and answers the next ones again.
  void Release();

  List<Request> Requests() const;
  /// Of "/gifts" alone.
  List<Request> GiftRequests() const;
  int Stalled() const;

 private:
  void AnswerGifts(const httplib::Request& request, httplib::Response& answer);

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool ending_ = false;
  int stalled_ = 0;
  GiftCalendar calendar_;
  List<Request> requests_;
  httplib::Server server_;
  std::optional<Serving> serving_;
};

/// Runs frames of game time until `done` holds, at most `frames` of them. Before each, the transfers under way are
/// let end in real time, except those that the stand-in stalls. Tells whether `done` came to hold.
bool RunFramesUntil(const StandInServer& server, const std::function<bool()>& done, int frames = 600);

/// Runs frames until the transfers under way have ended, their answers have been taken, and none has begun for longer
/// than a connectivity check waits before it probes: what a test set going then answers into no test after it. The
/// server is `Release`d first. Tells whether it came to rest.
bool LetTransfersEnd(StandInServer& server);
