/*
 * Builds a table of configuration values, one for each entry of the target product, from the
 * preferences or else from the entry's default text. The table is made at first use and then kept.
 * `RefreshConfigValue` writes to both table and preferences, and `ResetToDefaults` drops the table
 * along with the stored values of the product's keys.
 */
#include "online/config/MockupRemoteConfigs.h"

#include <charconv>

#include "engine/storage/FormatError.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Unicode.h"
#include "kit/platform/PlatformUtil.h"

namespace MockupRemoteConfigs {
namespace {

using Kelo::Platform::ProductInfo;

std::optional<Table<std::string, Data>> cachedValues;

std::string PreferenceOf(const std::string& key) { return PLAYER_PREFS_EDITOR_CONFIG_PREFIX + key; }

List<ProductInfo::KeloRemoteConfig> ProductEntries() {
  const Ref<ProductInfo> product = GetTargetProductInfo();
  // Without the product the list is empty, and so is the table built from it.
  return product ? product->RemoteConfig : List<ProductInfo::KeloRemoteConfig>();
}

template <class T>
std::optional<T> NumberIn(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text has to be used up: "12" gives 12, while "12px" gives nothing.
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

Data ValueOf(const ProductInfo::KeloRemoteConfig& entry) {
  const std::string text = Preferences::GetString(PreferenceOf(entry.Key), entry.DefaultValue);
  switch (entry.Type) {
    case ProductInfo::KeloConfigType::String: return text;
    // Any text other than "true" or 1 is false and does not throw, unlike a bad number below.
    case ProductInfo::KeloConfigType::Boolean: return Unicode::ToLower(text) == "true" || NumberIn<int>(text) == 1;
    case ProductInfo::KeloConfigType::Number:
      if (const std::optional<float> number = NumberIn<float>(text)) return *number;
      throw FormatError(fmt::format("'{}' is not a number, as {} must be", text, entry.Key));
  }
  throw Fault(fmt::format("The type of {} is out of range", entry.Key));
}

Table<std::string, Data>& Values() {
  if (!cachedValues) {
    // The table is filled apart from the cache. If `ValueOf` throws, the cache stays empty and the
    // next call tries again.
    Table<std::string, Data> values;
    for (const ProductInfo::KeloRemoteConfig& entry : ProductEntries()) values.Set(entry.Key, ValueOf(entry));
    cachedValues = std::move(values);
  }
  return *cachedValues;
}

}  // namespace

const Table<std::string, Data>& GetRemoteConfigs() { return Values(); }

void RefreshConfigValue(const std::string& key, const Data& value) {
  Values().Set(key, value);
  // Text is stored without JSON quotes, as `ValueOf` takes a string entry literally. A boolean is
  // stored as "true" or "false", which it reads back.
  Preferences::SetString(PreferenceOf(key), value.IsText() ? value.AsText() : value.ToJson());
}

void ResetToDefaults() {
  for (const ProductInfo::KeloRemoteConfig& entry : ProductEntries()) Preferences::Remove(PreferenceOf(entry.Key));
  cachedValues.reset();
}

Ref<ProductInfo> GetTargetProductInfo() {
  for (Ref<ProductInfo> product : Kelo::Platform::PlatformUtil::GetAllSettings<ProductInfo>()) {
    if (product->DisplayName == TARGET_PRODUCT_DISPLAY_NAME) return product;
  }
  return {};
}

}  // namespace MockupRemoteConfigs
