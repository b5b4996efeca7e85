#pragma once

#include "kit/platform/ProductInfo.h"

/// A tester's own values of remote configuration, kept in the preferences. The rest are the product's defaults.
namespace MockupRemoteConfigs {

inline constexpr const char* PLAYER_PREFS_EDITOR_CONFIG_PREFIX = "faked_remote_configs_";
inline constexpr const char* TARGET_PRODUCT_DISPLAY_NAME = "Wexo";

/// Throws when the text of a number is no number.
const Table<std::string, Data>& GetRemoteConfigs();
void RefreshConfigValue(const std::string& key, const Data& value);
void ResetToDefaults();
Ref<Kelo::Platform::ProductInfo> GetTargetProductInfo();

}  // namespace MockupRemoteConfigs
