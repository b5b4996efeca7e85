#pragma once

#include "engine/Engine.h"

namespace Kelo::Platform {

enum class AnalyticsMode { Unknown, Debug, Release };
enum class PromoAPIMode { Unknown, Local, Debug, Release };

struct KeloKVP {
  std::string Key;
  std::string Value;
};

/// What one product is called, holds and switches on in one store. It sits on that store's settings template.
class ProductInfo : public Behaviour {
 public:
  enum class KeloConfigType { String, Boolean, Number };

  struct KeloRemoteConfig {
    std::string Key;
    KeloConfigType Type = KeloConfigType::String;
    std::string DefaultValue;
  };

  std::string ConfigurationId;
  std::string DisplayName;
  std::string AnalyticsName;
  std::string Identifier;  ///< The bundle id.
  std::string Version;
  std::string StoreUrl;  ///< The settings file's, when that has one.
  List<std::string> Scenes;
  std::string AdjustToken;
  std::string DefineSymbols;
  bool TrackingEnabled = true;
  AnalyticsMode MixpanelMode = AnalyticsMode::Unknown;
  bool ParentsEnabled = true;
  std::string ParentsUrl;  ///< The settings file's, when that has one. Empty for the page that ships with the game.
  bool PromoEnabled = true;
  PromoAPIMode CrossPromoAPI = PromoAPIMode::Unknown;
  List<KeloKVP> CustomValues;
  List<KeloRemoteConfig> RemoteConfig;

  /// Whether the text starts with two or more numbers joined by dots, without leading zeros.
  static bool CheckVersion(std::string_view text);

  bool RemoteConfigEnabled() const { return !RemoteConfig.Empty(); }
  bool HasScene(const std::string& sceneName) const { return Scenes.Contains(sceneName); }
  std::optional<std::string> GetCustomValue(std::string_view key) const;

 protected:
  void OnAfterAssetLoad() override;
};

class AndroidProductInfo : public ProductInfo {
 public:
  enum class KeloSettingType { Toggle, String, ToggleAlert, Unknown };

  /// An entry of the settings page.
  struct KeloSetting {
    std::string Key;
    KeloSettingType Type = KeloSettingType::Toggle;
    std::string DefaultValue;
  };

  int VersionCode = -1;
  int MinSdkVersion = 0;
  bool UseExpansionFile = false;
  bool RemovePermissions = false;
  List<std::string> PermissionsToRemove;
  bool SettingsEnabled = false;
  List<KeloSetting> Settings;
  bool CrashlyticsEnabled = false;
};

class GooglePlayProductInfo : public AndroidProductInfo {};
class iOSProductInfo : public ProductInfo {};
class WindowsProductInfo : public ProductInfo {};

}  // namespace Kelo::Platform
