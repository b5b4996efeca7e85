#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/storage/Base64.h"

/// What a stand-in game server knows and answers, whatever carries its requests: the gift calendar of "/gifts", the
/// gifts its account has received, the token of "/accounts", and how it is told to misbehave. It takes no lock: its
/// owner serves one request at a time.
class GiftCalendar {
 public:
  enum class Mode {
    Answer,   ///< As a good server does.
    Fail,     ///< Status 500.
    Stall,    ///< No answer until told otherwise.
    Garbage,  ///< Status 200 with `SetGarbage`'s text.
  };

  struct Reply {
    int status = 200;
    std::string body;
  };

  /// A gift that can be received from this date on ("2026-12-01").
  void Add(const std::string& id, const std::string& startDate) { gifts_.Add({id, startDate}); }

  /// Lists a gift as received by the account, as though another device had reported it.
  void MarkReceived(const std::string& id) {
    for (Entry& gift : gifts_) gift.received |= gift.id == id;
  }

  void SetMode(Mode mode) { mode_ = mode; }
  Mode GetMode() const { return mode_; }
  void SetGarbage(std::string text) { garbage_ = std::move(text); }
  /// While set, reports are taken but the calendar answers as before them, as a lagging copy of the server does.
  void SetIgnoreReports(bool ignore) { ignoreReports_ = ignore; }

  /// The answer to "/gifts" with this body, which reports the gifts it lists as received; none while stalling.
  std::optional<Reply> AnswerGifts(std::string_view body) {
    if (mode_ == Mode::Stall) return std::nullopt;
    if (mode_ == Mode::Fail) return Reply{500, R"({"code": 500, "message": "down"})"};
    if (mode_ == Mode::Garbage) return Reply{200, garbage_};
    if (!body.empty() && !ignoreReports_) {
      // Read whole before anything is marked, so that a report it throws out changes nothing.
      const Data report = Data::FromJson(body);
      List<std::string> reported;
      for (const Data& id : report["gifts"].AsArray()) reported.Add(id.AsText());
      for (const std::string& id : reported) MarkReceived(id);
    }
    Data::Array unlockable, unlocked;
    for (const Entry& gift : gifts_) {
      const Data entry = Data::Map{{"giftId", gift.id},
                                   {"startDate", gift.startDate + "T00:00:00Z"},
                                   {"endDate", gift.startDate + "T00:00:00Z"},
                                   {"requiredVersion", 0}};
      (gift.received ? unlocked : unlockable).push_back(entry);
    }
    return Reply{200, Data(Data::Map{{"unlockableGifts", unlockable}, {"unlockedGifts", unlocked}}).ToJson()};
  }

  /// The answer to "/accounts": a token whose payload names the stand-in's account.
  static std::string AnswerAccount() {
    const std::string payload = R"({"accountId":"stand-in","profileId":"p-stand-in"})";
    std::string encoded = Base64::Encode({reinterpret_cast<const uint8_t*>(payload.data()), payload.size()});
    std::erase(encoded, '=');
    return fmt::format(R"({{"token": "header.{}.signature"}})", encoded);
  }

 private:
  struct Entry {
    std::string id;
    std::string startDate;
    bool received = false;
  };

  List<Entry> gifts_;
  Mode mode_ = Mode::Answer;
  std::string garbage_;
  bool ignoreReports_ = false;
};
