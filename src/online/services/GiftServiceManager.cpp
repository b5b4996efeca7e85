/*
 * Polls the server for gift lists, reports gifts the device holds, and merges the answer with the
 * saved gifts. A poll or a direct call goes through UnlockGift, which first sees to an account, to
 * Send, and the answer comes back to GiftRequestCallback on the instance of that moment. The
 * static lists are the shared state: unsyncedGifts is written to the preferences whenever Send or
 * an answer changes it, and a valid answer rebuilds all three. Entries are checked as they are
 * read, before any list changes.
 */
#include "online/services/GiftServiceManager.h"

#include <charconv>
#include <ranges>
#include <set>

#include "engine/storage/Preferences.h"
#include "online/gifts/Gift.h"
#include "online/gifts/GiftSerializationManager.h"
#include "online/services/ContinuousOnlineCheck.h"

DESCRIBE(GiftServiceManager, Behaviour);

namespace {

using Response = KeloServerAPI::Response;
using GiftInfo = GiftServiceManager::GiftInfo;

constexpr const char* kGiftsPath = "/gifts";

// What an answer may hold. The server's answers are outside input: anything beyond these is no answer at all, or, for
// one entry, no gift.
constexpr size_t kMaxAnswerBytes = 256 << 10;
constexpr size_t kMaxEntriesPerList = 2000;
constexpr size_t kMaxGiftIdLength = 64;
constexpr int kFirstGiftYear = 2000;  ///< Gift names give the year as two digits after 2000.
constexpr int kLastGiftYear = 2099;

/// The member of that name, in any case.
const Data* Member(const Data& entry, std::string_view name) {
  for (const auto& [key, value] : entry.AsMap()) {
    if (std::ranges::equal(key, name, [](char a, char b) { return std::tolower(a) == std::tolower(b); })) return &value;
  }
  return nullptr;
}

/// Digits only, exactly `count` of them.
std::optional<int> Number(std::string_view text, size_t at, size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  const char* begin = text.data() + at;
  const auto [end, error] = std::from_chars(begin, begin + count, value);
  // from_chars takes a minus sign and stops at the first character that does not fit: "-5" is
  // refused by the digit test, and "1:" because the end falls short of two characters.
  if (error != std::errc() || end != begin + count || !std::isdigit(static_cast<unsigned char>(*begin)))
    return std::nullopt;
  return value;
}

/// An ISO 8601 date, with or without a time of day, fractions of seconds and a zone ("Z" or "+hh:mm"); a time without
/// a zone is UTC. None for anything else. It is in seconds, which hold any year of four digits: the game's clock does
/// not reach beyond the 23rd century.
std::optional<std::chrono::sys_seconds> ParseIsoDate(std::string_view text) {
  using namespace std::chrono;
  const auto y = Number(text, 0, 4), mo = Number(text, 5, 2), d = Number(text, 8, 2);
  if (!y || !mo || !d || text[4] != '-' || text[7] != '-') return std::nullopt;
  const year_month_day date{year(*y), month(*mo), day(*d)};
  if (!date.ok()) return std::nullopt;
  sys_seconds time = sys_days(date);
  size_t at = 10;
  if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
    const auto h = Number(text, at + 1, 2), mi = Number(text, at + 4, 2);
    if (!h || !mi || text[at + 3] != ':' || *h > 23 || *mi > 59) return std::nullopt;
    time += hours(*h) + minutes(*mi);
    at += 6;
    if (at < text.size() && text[at] == ':') {
      const auto s = Number(text, at + 1, 2);
      if (!s || *s > 59) return std::nullopt;
      time += seconds(*s);
      at += 3;
      if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));) ++at;
      }
    }
    if (at < text.size() && text[at] == 'Z') {
      ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      const auto zh = Number(text, at + 1, 2), zm = Number(text, at + 4, 2);
      if (!zh || !zm || text[at + 3] != ':' || *zh > 14 || *zm > 59) return std::nullopt;
      const minutes offset = hours(*zh) + minutes(*zm);
      // Local time less its offset gives UTC: "2024-12-01T01:30+02:00" is read as 01:30, loses two
      // hours and becomes 23:30 on 30 November.
      time += text[at] == '+' ? -offset : offset;
      at += 6;
    }
  }
  if (at != text.size()) return std::nullopt;
  return time;
}

bool IsGiftYear(std::chrono::sys_seconds time) {
  const int year = static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time)).year());
  return year >= kFirstGiftYear && year <= kLastGiftYear;
}

/// None when the value is no list of readable entries, or a longer one than any calendar holds.
std::optional<List<GiftInfo>> ReadGiftList(const Data* list) {
  if (!list || !list->IsArray() || list->AsArray().size() > kMaxEntriesPerList) return std::nullopt;
  List<GiftInfo> gifts;
  for (const Data& entry : list->AsArray()) {
    std::optional<GiftInfo> gift = GiftServiceManager::ReadGiftInfo(entry);
    // One unreadable entry costs the whole list, and with it the whole answer, while an entry that
    // is merely out of bounds passes with an empty id and is skipped later.
    if (!gift) return std::nullopt;
    gifts.Add(std::move(*gift));
  }
  return gifts;
}

GiftDate DateOf(UtcTime time) { return GiftDate::FromDateTime(Time::ToDateTime(time)); }

bool IsKnownGift(const GiftInfo& gift) {
  return !gift.giftId.empty() && GiftSerializationManager::AppContainsGiftID(gift.giftId);
}

}  // namespace

std::optional<GiftInfo> GiftServiceManager::ReadGiftInfo(const Data& entry) {
  if (!entry.IsMap()) return std::nullopt;
  GiftInfo gift;
  bool inBounds = true;
  if (const Data* id = Member(entry, "giftId")) {
    if (!id->IsText()) return std::nullopt;
    gift.giftId = id->AsText();
    inBounds &= gift.giftId.size() <= kMaxGiftIdLength;
  }
  // Without a start date a gift has no place in the calendar.
  inBounds &= Member(entry, "startDate") != nullptr;
  for (auto [name, field] : {std::pair{"startDate", &gift.startDate}, std::pair{"endDate", &gift.endDate}}) {
    const Data* value = Member(entry, name);
    if (!value) continue;
    if (!value->IsText()) return std::nullopt;
    const std::optional<std::chrono::sys_seconds> time = ParseIsoDate(value->AsText());
    if (!time) return std::nullopt;
    // The range is tested before the value is stored: a year such as 9999 parses well, but lies
    // beyond the game's clock and must not be converted to the field's type.
    if (IsGiftYear(*time)) {
      *field = *time;
    } else {
      inBounds = false;
    }
  }
  if (const Data* version = Member(entry, "requiredVersion")) {
    if (!version->IsInteger()) return std::nullopt;
    const int64_t number = version->AsInteger();
    if (number < 0 || number > std::numeric_limits<int>::max()) return std::nullopt;
    gift.requiredVersion = static_cast<int>(number);
  }
  // The entry is kept without its id instead of being refused, so that one odd date or an id of 65
  // characters does not cost the other gifts.
  if (!inBounds) gift.giftId.clear();
  return gift;
}

void GiftServiceManager::Tick() {
  if (KeloServerAPI::BaseURL().empty() || !ContinuousOnlineCheck::Instance()->IsOnline()) return;
  if (nextGiftRequestTime >= Time::Now()) return;
  UnlockGift(std::nullopt, false);
  // A poll that fails is repeated after 300 seconds. A good answer arriving later moves the next
  // one to 3600 seconds from then.
  nextGiftRequestTime = Time::Now() + kPollInterval;
}

void GiftServiceManager::UnlockGift(const std::optional<std::string>& giftId, bool clearCache) {
  // The error is ignored, so the request goes out even when no account could be made. The id is
  // captured by value because the callback may run after this call has returned.
  KeloServerAPI::CreateAccountIfNeeded(
      [giftId, clearCache](const std::optional<KeloServerAPI::Error>&) { Send(giftId, clearCache); });
}

void GiftServiceManager::Send(const std::optional<std::string>& giftId, bool clearCache) {
  KeloServerAPI::Request request{.endpointPath = kGiftsPath, .maxAnswerBytes = kMaxAnswerBytes};
  if (giftId || HasUnsyncedGifts()) {
    if (giftId) {
      List<std::string> ids = unsyncedGifts.value_or(List<std::string>());
      ids.Add(*giftId);
      unsyncedGifts = std::move(ids);
      // Saved before the request goes out, so that a report that fails, or is cut short by the
      // game closing, can be sent again by a later poll.
      WriteUnsyncedGifts();
    }
    Data::Array ids;
    for (const std::string& id : *unsyncedGifts) ids.emplace_back(id);
    request.postData = Data::Map{{"gifts", std::move(ids)}};
  }
  // A report changes what the server has to say, so an older cached answer must not be served in
  // its place.
  if (clearCache || request.postData) KeloServerAPI::ClearCacheResponse(KeloServerAPI::AddDefaultHeaders(request));
  KeloServerAPI::SendRequest(
      std::move(request),
      [](const Response& response) {
        if (Ref<GiftServiceManager> service = I()) service->GiftRequestCallback(response);
      },
      kCacheMaxAge);
}

void GiftServiceManager::GiftService::GiftRequestCallback(const Response& response) {
  if (response.HasError()) return;
  const std::optional<List<GiftInfo>> unlockable = ReadGiftList(response.body.Find("unlockableGifts"));
  const std::optional<List<GiftInfo>> unlocked = ReadGiftList(response.body.Find("unlockedGifts"));
  // Both lists must be readable before any shared list is touched, so a bad answer leaves the
  // former lists and the shorter poll interval in place.
  if (!unlockable || !unlocked) return;

  const auto& stored = GiftSerializationManager::SaveData().Gifts;
  unlockedGifts.Clear();
  for (const GiftInfo& gift : *unlocked) {
    if (!IsKnownGift(gift)) continue;
    // The account has this gift but the device does not, so it is saved as already opened, under
    // the server's start date.
    if (!stored.Contains(gift.giftId))
      GiftSerializationManager::SaveGift(gift.giftId, GiftSaveState::GiftState::Opened, DateOf(gift.startDate), true);
    unlockedGifts.Set(gift.giftId, gift);
  }

  // A gift that the device holds is never offered again, even when the answer is older than its report, and a gift
  // listed twice is offered once.
  unlockableGifts.Clear();
  std::set<std::string> offered;
  for (const GiftInfo& gift : *unlockable) {
    if (IsKnownGift(gift) && !unlockedGifts.Contains(gift.giftId) && !stored.Contains(gift.giftId) &&
        offered.insert(gift.giftId).second)
      unlockableGifts.Add(gift);
  }
  SortUnlockables();

  // The unfiltered list goes in, so a saved gift that the app does not contain is still left out
  // of the report when the server lists it.
  CompileUnsyncedGifts(*unlocked, stored);
  nextGiftRequestTime = Time::Now() + kAnsweredInterval;
}

// Takes the saved ids less the server's: with a, b and c saved and b listed, a and c remain. The
// result replaces the old list, so an id leaves it once the server lists it, and the set makes it
// sorted and free of duplicates.
void GiftServiceManager::GiftService::CompileUnsyncedGifts(const List<GiftInfo>& serverUnlocked,
                                                           const Table<std::string, Shared<GiftSaveState>>& stored) {
  std::set<std::string> ids;
  for (const auto& [id, gift] : stored) ids.insert(id);
  for (const GiftInfo& gift : serverUnlocked) ids.erase(gift.giftId);
  unsyncedGifts = List<std::string>(ids.begin(), ids.end());
  WriteUnsyncedGifts();
}

void GiftServiceManager::ReadUnsyncedGifts() {
  const std::string text = Preferences::GetString(kUnsyncedGiftsKey);
  if (text.empty()) return;
  List<std::string> ids;
  for (auto piece : std::views::split(text, ',')) ids.Add(std::string(piece.begin(), piece.end()));
  unsyncedGifts = std::move(ids);
}

// The ids are joined by commas and ReadUnsyncedGifts splits at them, so an id must not contain
// one. An empty or absent list is saved as an empty text, which leaves the list unset when read.
void GiftServiceManager::WriteUnsyncedGifts() {
  std::string text;
  for (const std::string& id : unsyncedGifts.value_or(List<std::string>())) text += (text.empty() ? "" : ",") + id;
  Preferences::SetString(kUnsyncedGiftsKey, text);
  Preferences::Flush();
}

// The start is midnight UTC of the day that the gift's name gives; end date and required version
// keep their defaults. Nothing is sorted here, so SortUnlockables has to follow to keep the
// earliest start first.
void GiftServiceManager::AddToUnlockables(const Gift& gift) {
  const GiftDate date = Gift::ParseStringAsGiftDate(gift.Name);
  const std::chrono::year_month_day day{std::chrono::year(date.Year), std::chrono::month(date.Month),
                                        std::chrono::day(date.Day)};
  unlockableGifts.Add({.giftId = gift.Name, .startDate = std::chrono::sys_days(day)});
}

void GiftServiceManager::SortUnlockables() {
  unlockableGifts.Sort([](const GiftInfo& a, const GiftInfo& b) { return GiftInfoSorter(a, b) < 0; });
}

int GiftServiceManager::GiftInfoSorter(const GiftInfo& a, const GiftInfo& b) {
  return a.startDate < b.startDate ? -1 : a.startDate > b.startDate ? 1 : 0;
}
