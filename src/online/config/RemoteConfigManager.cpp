/*
 * Keeps a snapshot of the remote configuration and answers typed lookups from it. `Refresh` takes
 * the snapshot from the service or, in mock-up mode, from the mock table, and then raises an event
 * with it. That happens at creation, after a scene load, and at a lookup that finds no snapshot
 * yet. Season switches on a Chinese device are answered from the calendar before the snapshot is
 * consulted.
 */
#include "online/config/RemoteConfigManager.h"

#include "kit/reachkit/Facade.h"
#include "kit/reachkit/Native.h"
#include "online/config/MockupRemoteConfigs.h"

DESCRIBE(RemoteConfigManager, Behaviour);

namespace {

/// Between two local midnights, both excluded.
struct SeasonWindow {
  std::string_view key;
  DateTime after, before;

  bool Contains(const DateTime& time) const {
    const auto order = [](const DateTime& t) {
      return std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
    };
    // The tuples compare from the year down to the millisecond. For HALLOWEEN, October 16 at
    // 00:00:00.000 is still outside and one millisecond later is inside. All of November 1 is
    // inside, and November 2 is not.
    return order(after) < order(time) && order(time) < order(before);
  }
};

// The service cannot be relied on in China, so the seasons there go by the calendar.
constexpr SeasonWindow kChineseSeasons[] = {
    {"CHINESE_NEW_YEAR", {2020, 1, 21}, {2020, 2, 4}},    {"MID_AUTUMN", {2020, 9, 25}, {2020, 10, 9}},
    {"HALLOWEEN", {2020, 10, 16}, {2020, 11, 2}},         {"WINTER_HOLIDAY", {2020, 12, 11}, {2021, 1, 4}},
    {"VALENTINES_DAY_2021", {2021, 2, 9}, {2021, 2, 22}}, {"ANNIVERSARY_2021", {2021, 7, 5}, {2021, 8, 30}},
    {"HALLOWEEN_2021", {2021, 10, 22}, {2021, 11, 5}},    {"WINTER_HOLIDAY_2021", {2021, 12, 17}, {2022, 1, 1}},
};

}  // namespace

void RemoteConfigManager::OnCreate() {
  Scenes::Loaded.Add(this, [this](const std::string&) { Refresh(); });
  Refresh();
}

void RemoteConfigManager::Refresh() {
  stateDictionary_ = GetRemoteConfigs();
  OnRemoteConfigRefreshed.Raise(*stateDictionary_);
}

RemoteConfigManager::Values RemoteConfigManager::GetRemoteConfigs() {
  return isMockupMode_ ? MockupRemoteConfigs::GetRemoteConfigs() : Kelo::ReachKit::Facade::GetRemoteConfigs();
}

void RemoteConfigManager::SetToMockupMode(bool on, bool refresh) {
  // The mode is shared by the class, but the snapshot is not touched. Without `refresh`, lookups
  // give the former values until the next `Refresh`.
  isMockupMode_ = on;
  if (refresh) Refresh();
}

bool RemoteConfigManager::IsChineseDevice() { return Kelo::ReachKit::Native::Region() == "CN"; }

bool RemoteConfigManager::TryGetValue(const std::string& key, bool& value) {
  const auto season = std::ranges::find(kChineseSeasons, key, &SeasonWindow::key);
  if (season != std::end(kChineseSeasons) && IsChineseDevice()) {
    // The result is true even out of season, because the key is known. Only `value` tells whether
    // the season is on.
    value = season->Contains(Time::Local());
    return true;
  }
  const Data* found = Find(key, &Data::IsBool, "Boolean");
  value = found && found->AsBool();
  return found;
}

bool RemoteConfigManager::TryGetValue(const std::string& key, std::string& value) {
  const Data* found = Find(key, &Data::IsText, "String");
  value = found ? found->AsText() : "";
  return found;
}

const Data* RemoteConfigManager::Find(const std::string& key, bool (Data::*hasType)() const,
                                      std::string_view typeName) {
  // A lookup may come before `OnCreate` has run, so the snapshot is made here if need be.
  if (!stateDictionary_) Refresh();
  const Data* value = stateDictionary_->Find(key);
  if (!value) {
    Log::Error("Could not find remote config setup for key: {}", key);
  } else if (!(value->*hasType)()) {
    Log::Error("Trying to fetch remote config of faulty type: {} for key: {}", typeName, key);
    return nullptr;
  }
  // Null for a missing key. Otherwise it points into the snapshot, so it must not be kept beyond
  // the next `Refresh`.
  return value;
}
