/*
 * Decides whether the start screen gets a mix button, and fills it from the mix service's JSON
 * settings. OnFirstFrame either removes its own node or starts FetchSettings, which reads the
 * picture address, size and date and only then instantiates the button. A failed download or an
 * unreadable field ends in a logged warning and no button. The new mark comes from comparing the
 * service's date with the opening time kept in Preferences, which MarkLatestMixContentSeen writes
 * and GetLatestEnter reads, in a text form that FormatDate and ParseDate must agree on.
 */
#include "online/services/VimoMixSettingsFetcher.h"

#include <charconv>

#include "engine/storage/Preferences.h"
#include "engine/web/WebRequest.h"
#include "host/ServiceSettings.h"

DESCRIBE(VimoMixSettingsFetcher, Behaviour, vimoMixButtonTemplate);

namespace {

constexpr std::string_view kSettingsPath = "/api/settings";
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2100;
constexpr size_t kMostFractionDigits = 7;
constexpr int kMostOffsetHours = 14;

std::string Lower(std::string text) {
  // The letter is taken as unsigned char because std::tolower is undefined for negative values,
  // which a plain char may hold for bytes above 127.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

/// The field as text, with its double quotes taken out.
std::string TextOf(const Data& document, const char* key) {
  const Data* field = document.Find(key);
  if (!field || !field->IsText()) throw std::invalid_argument(fmt::format("'{}' is missing", key));
  std::string text = field->AsText();
  std::erase(text, '"');
  return text;
}

/// Reads the digits at `at` of `text`, exactly `count` of them, and moves on past them.
int Digits(std::string_view text, size_t& at, size_t count) {
  int value = 0;
  if (at + count > text.size()) throw std::invalid_argument("the date ends too soon");
  // from_chars stops at the first character that does not fit, so the end is checked as well: for
  // "6/" with a count of 2 it reads 6, stops one character short, and the date is refused.
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + count, value);
  if (error != std::errc() || end != text.data() + at + count) throw std::invalid_argument("a date has digits");
  at += count;
  return value;
}

void Expect(std::string_view text, size_t& at, char separator) {
  if (at >= text.size() || text[at] != separator) throw std::invalid_argument("the date is not of a known form");
  ++at;
}

}  // namespace

bool VimoMixSettingsFetcher::VimoMixEnabledInSettings() {
  // Enabled is the default: with nothing stored the value is 1, and only a stored 0 turns the mix
  // off.
  return ContinuousOnlineCheck::HasOnlineSupport() && Preferences::GetInt(kEnabledKey, 1) != 0;
}

std::string VimoMixSettingsFetcher::vimoMixSettingsUrl() {
  const std::string& service = ServiceSettings::Current().Mix;
  return service.empty() ? "" : service + std::string(kSettingsPath);
}

VimoMixButton::Size VimoMixSettingsFetcher::GetImageSize(std::string_view size) {
  if (size == sizeSmall) return VimoMixButton::Size::Small;
  if (size == sizeMedium) return VimoMixButton::Size::Medium;
  if (size == sizeLarge) return VimoMixButton::Size::Large;
  throw std::invalid_argument(fmt::format("'{}' is not a valid size for mix image.", size));
}

UtcTime VimoMixSettingsFetcher::ParseDate(std::string_view text) {
  using namespace std::chrono;
  size_t at = 0;
  int year = 0, month = 0, day = 0;
  // The third character tells the two forms apart: "06/01/2026" has a slash there, "2026-06-01" a
  // digit.
  if (text.size() > 2 && text[2] == '/') {
    month = Digits(text, at, 2);
    Expect(text, at, '/');
    day = Digits(text, at, 2);
    Expect(text, at, '/');
    year = Digits(text, at, 4);
  } else {
    year = Digits(text, at, 4);
    Expect(text, at, '-');
    month = Digits(text, at, 2);
    Expect(text, at, '-');
    day = Digits(text, at, 2);
  }
  int hour = 0, minute = 0, second = 0;
  minutes offset{0};
  if (at < text.size()) {
    if (text[at] != 'T' && text[at] != ' ') throw std::invalid_argument("the date is not of a known form");
    ++at;
    hour = Digits(text, at, 2);
    Expect(text, at, ':');
    minute = Digits(text, at, 2);
    if (at < text.size() && text[at] == ':') {
      ++at;
      second = Digits(text, at, 2);
      // Parts of a second, which count for nothing here.
      if (at < text.size() && text[at] == '.') {
        const size_t first = ++at;
        // The loop stops after seven digits. An eighth is left unread, is no zone either, and so
        // fails the check below that the whole text was used.
        while (at < text.size() && at - first < kMostFractionDigits &&
               std::isdigit(static_cast<unsigned char>(text[at])))
          ++at;
        if (at == first) throw std::invalid_argument("the date is not of a known form");
      }
    }
    if (at < text.size() && text[at] == 'Z') {
      ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      // A time of another zone: its offset is taken away to give the time in UTC.
      const int sign = text[at++] == '+' ? 1 : -1;
      const int offsetHours = Digits(text, at, 2);
      Expect(text, at, ':');
      const int offsetMinutes = Digits(text, at, 2);
      if (offsetHours > kMostOffsetHours || offsetMinutes > 59)
        throw std::invalid_argument("the date's zone is unknown");
      // The sign covers hours and minutes together. "10:00+02:00" gives an offset of 120 minutes
      // and so 08:00 UTC, while "10:00-05:30" gives -330 minutes, and taking that away yields
      // 15:30 UTC.
      offset = sign * (hours(offsetHours) + minutes(offsetMinutes));
    }
  }
  const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  // This has to come before the conversion to sys_days, which does not refuse a day the month
  // lacks: 2026-02-30 would quietly become 2 March. Text left over after the date fails here too.
  if (at != text.size() || !date.ok() || year < kFirstYear || year > kLastYear || hour > 23 || minute > 59 ||
      second > 59)
    throw std::invalid_argument(fmt::format("'{}' is no date", text));
  return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) - offset;
}

std::string VimoMixSettingsFetcher::FormatDate(UtcTime time) {
  const DateTime at = Time::ToDateTime(time);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.month, at.day, at.year, at.hour, at.minute, at.second);
}

UtcTime VimoMixSettingsFetcher::GetLatestEnter() {
  // The earliest day ParseDate accepts without an offset, so with no known opening a mix dated
  // later than this counts as new.
  const UtcTime never = std::chrono::sys_days(std::chrono::year(kFirstYear) / 1 / 1);
  const std::string stored = Preferences::GetString(kLatestEnterKey);
  if (stored.empty()) return never;
  try {
    return ParseDate(stored);
  } catch (const std::exception& error) {
    Log::Warning("The mix's last opening cannot be read: {}", error.what());
    return never;
  }
}

void VimoMixSettingsFetcher::MarkLatestMixContentSeen() {
  // Keeps the time of opening rather than the date of the content, so an update dated after this
  // moment brings the mark back.
  Preferences::SetString(kLatestEnterKey, FormatDate(Time::Utc()));
}

void VimoMixSettingsFetcher::OnFirstFrame() {
  const std::string url = vimoMixSettingsUrl();
  // Without a mix service nothing is asked of anyone.
  if (!VimoMixEnabledInSettings() || url.empty()) return Destroy(node());
  StartRoutine(FetchSettings(url));
}

// The address is taken by value so that the coroutine holds its own copy, as the caller's string
// is gone once OnFirstFrame returns.
Routine VimoMixSettingsFetcher::FetchSettings(std::string url) {
  const WebRequest request = WebRequest::Get(url, {.Timeout = kTimeout, .MaxBytes = kMaxSettingsBytes});
  co_await request;
  if (!request.Error().empty()) {
    Log::Warning("Failed to download Vimo MIX settings with error {}", request.Error());
    co_return;
  }
  std::string picture;
  VimoMixButton::Size size{};
  UtcTime changed{};
  try {
    const Data settings = Data::FromJson(request.Body());
    picture = TextOf(settings, imageUrlKey);
    // GetImageSize compares exact lower-case words, so "Large" from the service is lowered first.
    // The picture's address keeps its case, since paths can depend on it.
    size = GetImageSize(Lower(TextOf(settings, imageSizeKey)));
    changed = ParseDate(TextOf(settings, latestUpdateKey));
    if (!picture.starts_with("https://") && !picture.starts_with("http://"))
      throw std::invalid_argument(fmt::format("'{}' is no web address", picture));
  } catch (const std::exception& error) {
    Log::Warning("Failed to parse Vimo MIx www.text with exception {}", error.what());
    co_return;
  }
  // Strictly earlier: a change dated at the very second of the last opening is not new.
  const bool showNew = GetLatestEnter() < changed;
  if (!vimoMixButtonTemplate) co_return Log::Error("The mix has no button to show");
  const Ref<VimoMixButton> button = Instantiate(vimoMixButtonTemplate, node());
  button->node()->Name = "MixButton";
  button->node()->SetActive(true);
  button->Setup(picture, size, showNew);
}
