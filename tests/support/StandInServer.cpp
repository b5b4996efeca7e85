/*
 * Answers requests on the HTTP server's threads while the test's thread runs frames and changes
 * what is answered. One mutex guards the calendar, the recorded requests and the count of stalled
 * ones. A stalled request waits on `released_` until the mode changes or the server ends.
 */
#include "tests/support/StandInServer.h"

#include "engine/web/WebRequest.h"
#include "tests/support/Transfers.h"

StandInServer::StandInServer() {
  const auto record = [this](const httplib::Request& request) {
    const std::scoped_lock lock(mutex_);
    requests_.Add({request.method, request.path, request.body});
  };
  server_.Post("/api/accounts", [=](const httplib::Request& request, httplib::Response& answer) {
    record(request);
    answer.set_content(GiftCalendar::AnswerAccount(), "application/json");
  });
  server_.Get("/probe", [](const httplib::Request&, httplib::Response& answer) { answer.body = "ok"; });
  const auto gifts = [=, this](const httplib::Request& request, httplib::Response& answer) {
    // Recorded before it can stall, so a test sees a request that is still waiting.
    record(request);
    AnswerGifts(request, answer);
  };
  server_.Get("/api/gifts", gifts);
  server_.Post("/api/gifts", gifts);
  serving_.emplace(server_);
}

StandInServer::~StandInServer() {
  {
    const std::scoped_lock lock(mutex_);
    // Must be set and announced before `serving_` is reset: that joins the listening thread, which
    // waits for handlers still running.
    ending_ = true;
  }
  released_.notify_all();
  serving_.reset();
}

void StandInServer::AnswerGifts(const httplib::Request& request, httplib::Response& answer) {
  std::unique_lock lock(mutex_);
  if (calendar_.GetMode() == Mode::Stall) {
    ++stalled_;
    released_.wait(lock, [this] { return calendar_.GetMode() != Mode::Stall || ending_; });
    --stalled_;
    // A stalled request ends with 503 whatever the new mode is, and the gifts it reports are not
    // marked.
    answer.status = 503;
    return;
  }
  // There is a reply to dereference: only stalling gives none, and the mode cannot change while
  // the lock is held.
  const GiftCalendar::Reply reply = *calendar_.AnswerGifts(request.body);
  answer.status = reply.status;
  answer.set_content(reply.body, "application/json");
}

void StandInServer::AddGift(const std::string& id, const std::string& startDate) {
  const std::scoped_lock lock(mutex_);
  calendar_.Add(id, startDate);
}

void StandInServer::MarkReceived(const std::string& id) {
  const std::scoped_lock lock(mutex_);
  calendar_.MarkReceived(id);
}

void StandInServer::SetMode(Mode mode) {
  {
    const std::scoped_lock lock(mutex_);
    calendar_.SetMode(mode);
  }
  released_.notify_all();
}

void StandInServer::SetGarbage(std::string text) {
  const std::scoped_lock lock(mutex_);
  calendar_.SetGarbage(std::move(text));
}

void StandInServer::SetIgnoreReports(bool ignore) {
  const std::scoped_lock lock(mutex_);
  calendar_.SetIgnoreReports(ignore);
}

void StandInServer::Release() { SetMode(Mode::Answer); }

List<StandInServer::Request> StandInServer::Requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

List<StandInServer::Request> StandInServer::GiftRequests() const {
  List<Request> gifts = Requests();
  gifts.RemoveIf([](const Request& request) { return request.path != "/api/gifts"; });
  return gifts;
}

int StandInServer::Stalled() const {
  const std::scoped_lock lock(mutex_);
  return stalled_;
}

bool RunFramesUntil(const StandInServer& server, const std::function<bool()>& done, int frames) {
  // Passes a function, not a number, because the count changes while frames run.
  return StepAfterTransfersUntil(done, frames, [&] { return server.Stalled(); });
}

// Counts frames in a row without an unfinished request; a single one under way starts the count
// again. Gives up with false after 30 seconds of game time. The server is left in `Mode::Answer`.
bool LetTransfersEnd(StandInServer& server) {
  constexpr int kRestingFrames = 2 * Time::kFramesPerSecond;  // A delayed check waits a second.
  constexpr int kMostFrames = 30 * Time::kFramesPerSecond;    // Longer than any request waits.
  server.Release();
  int resting = 0;
  return RunFramesUntil(
      server,
      [&] {
        resting = engine::WebRequest::Unfinished() == 0 ? resting + 1 : 0;
        return resting > kRestingFrames;
      },
      kMostFrames);
}
