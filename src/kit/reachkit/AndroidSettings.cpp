/*
 * Collects the settings page's entries in one table shared by the whole process and writes them
 * out as JSON. The builders fix an entry's type, and registration files it under its name.
 */
#include "kit/reachkit/AndroidSettings.h"

namespace Kelo::ReachKit::AndroidSettings {
namespace {

Table<std::string, Setting> registeredSettings;

}  // namespace

Setting ToggleSetting(std::string name, bool defaultValue) {
  return {std::move(name), SettingType::Toggle, defaultValue};
}

Setting StringSetting(std::string name, std::string defaultValue) {
  return {std::move(name), SettingType::String, std::move(defaultValue)};
}

Setting ToggleAlertSetting(std::string name, bool defaultValue) {
  return {std::move(name), SettingType::ToggleAlert, defaultValue};
}

void RegisterSetting(Setting setting) { registeredSettings.Set(setting.Name, setting); }

bool IsEmpty() { return registeredSettings.Empty(); }

std::string GetSettingsString() {
  Data::Array entries;
  for (const auto& [name, setting] : registeredSettings) {
    // The type is written as its position in SettingType, so Toggle becomes 1 and ToggleAlert 3;
    // reordering that enumeration changes the JSON.
    Data& entry = entries.emplace_back(Data::Map{{"Name", name}, {"Type", static_cast<int>(setting.Type)}});
    // A null default leaves the key out.
    if (!setting.DefaultValue.IsNull()) entry.Set("DefaultValue", setting.DefaultValue);
  }
  return Data(std::move(entries)).ToJson();
}

}  // namespace Kelo::ReachKit::AndroidSettings
