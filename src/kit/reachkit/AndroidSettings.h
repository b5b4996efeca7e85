#pragma once

#include "engine/Engine.h"

/// What the settings page offers. Each setting is kept in the preference of its name.
namespace Kelo::ReachKit::AndroidSettings {

enum class SettingType { Unknown, Toggle, String, ToggleAlert };

struct Setting {
  std::string Name;
  SettingType Type = SettingType::Unknown;
  Data DefaultValue;
};

Setting ToggleSetting(std::string name, bool defaultValue);
Setting StringSetting(std::string name, std::string defaultValue);
Setting ToggleAlertSetting(std::string name, bool defaultValue);

/// One that replaces another of its name keeps that one's place.
void RegisterSetting(Setting setting);
bool IsEmpty();
/// A JSON array of objects with "Name", "Type" (a number) and "DefaultValue".
std::string GetSettingsString();

}  // namespace Kelo::ReachKit::AndroidSettings
