#include "tests/support/StandInServer.h"

#include <chrono>
#include <thread>

#include "engine/storage/Base64.h"
#include "engine/web/WebRequest.h"

namespace {

constexpr auto kLongestTransfer = std::chrono::seconds(10);  ///< Real time, which only a fault on this machine takes.

std::string AccountToken() {
  const std::string payload = R"({"accountId":"stand-in","profileId":"p-stand-in"})";
  std::string encoded = Base64::Encode({reinterpret_cast<const uint8_t*>(payload.data()), payload.size()});
  std::erase(encoded, '=');
  return "header." + encoded + ".signature";
}

}  // namespace

StandInServer::StandInServer() {
  const auto record = [this](const httplib::Request& request) {
    const std::scoped_lock lock(mutex_);
    requests_.Add({request.method, request.path, request.body});
  };
  server_.Post("/api/accounts", [=](const httplib::Request& request, httplib::Response& answer) {
    record(request);
    answer.set_content(fmt::format(R"({{"token": "{}"}})", AccountToken()), "application/json");
  });
  server_.Get("/probe", [](const httplib::Request&, httplib::Response& answer) { answer.body = "ok"; });
  const auto gifts = [=, this](const httplib::Request& request, httplib::Response& answer) {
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
    ending_ = true;
  }
  released_.notify_all();
  serving_.reset();
}

void StandInServer::AnswerGifts(const httplib::Request& request, httplib::Response& answer) {
  std::unique_lock lock(mutex_);
  if (mode_ == Mode::Stall) {
    ++stalled_;
    released_.wait(lock, [this] { return mode_ != Mode::Stall || ending_; });
    --stalled_;
    answer.status = 503;
    return;
  }
  if (mode_ == Mode::Fail) {
    answer.status = 500;
    answer.set_content(R"({"code": 500, "message": "down"})", "application/json");
    return;
  }
  if (mode_ == Mode::Garbage) {
    answer.set_content(garbage_, "application/json");
    return;
  }

  Data::Array unlockable, unlocked;
  if (!request.body.empty()) {
    const Data body = Data::FromJson(request.body);
    for (const Data& id : body["gifts"].AsArray()) {
      for (CalendarGift& gift : calendar_) {
        if (gift.id == id.AsText() && !ignoreReports_) gift.received = true;
      }
    }
  }
  for (const CalendarGift& gift : calendar_) {
    const Data entry = Data::Map{{"giftId", gift.id},
                                 {"startDate", gift.startDate + "T00:00:00Z"},
                                 {"endDate", gift.startDate + "T00:00:00Z"},
                                 {"requiredVersion", 0}};
    (gift.received ? unlocked : unlockable).push_back(entry);
  }
  answer.set_content(Data(Data::Map{{"unlockableGifts", unlockable}, {"unlockedGifts", unlocked}}).ToJson(),
                     "application/json");
}

void StandInServer::AddGift(const std::string& id, const std::string& startDate) {
  const std::scoped_lock lock(mutex_);
  calendar_.Add({id, startDate});
}

void StandInServer::MarkReceived(const std::string& id) {
  const std::scoped_lock lock(mutex_);
  for (CalendarGift& gift : calendar_) {
    if (gift.id == id) gift.received = true;
  }
}

void StandInServer::SetMode(Mode mode) {
  {
    const std::scoped_lock lock(mutex_);
    mode_ = mode;
  }
  released_.notify_all();
}

void StandInServer::SetGarbage(std::string text) {
  const std::scoped_lock lock(mutex_);
  garbage_ = std::move(text);
}

void StandInServer::SetIgnoreReports(bool ignore) {
  const std::scoped_lock lock(mutex_);
  ignoreReports_ = ignore;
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
  for (int frame = 0; frame < frames; ++frame) {
    if (done()) return true;
    const auto deadline = std::chrono::steady_clock::now() + kLongestTransfer;
    while (engine::WebRequest::Unfinished() > server.Stalled() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::yield();
    Frame::Step();
  }
  return done();
}
