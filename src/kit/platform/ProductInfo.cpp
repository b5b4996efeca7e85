/*
 * Describes the product settings to the engine and adds the little logic they have. Once an asset
 * has loaded, its store and parents addresses may be replaced from the service settings, so later
 * readers see the replaced values. Version checks and custom values work on plain text and change
 * nothing.
 */
#include "kit/platform/ProductInfo.h"

#include "host/ServiceSettings.h"

namespace Kelo::Platform {

DESCRIBE_ENUM(AnalyticsMode, Unknown, Debug, Release);
DESCRIBE_ENUM(PromoAPIMode, Unknown, Local, Debug, Release);
DESCRIBE_ENUM(ProductInfo::KeloConfigType, String, Boolean, Number);
DESCRIBE_ENUM(AndroidProductInfo::KeloSettingType, Toggle, String, ToggleAlert, Unknown);
DESCRIBE(KeloKVP, void, Key, Value);
DESCRIBE(ProductInfo::KeloRemoteConfig, void, Key, Type, DefaultValue);
DESCRIBE(AndroidProductInfo::KeloSetting, void, Key, Type, DefaultValue);
DESCRIBE(ProductInfo, Behaviour, ConfigurationId, DisplayName, AnalyticsName, Identifier, Version, StoreUrl, Scenes,
         AdjustToken, DefineSymbols, TrackingEnabled, MixpanelMode, ParentsEnabled, ParentsUrl, PromoEnabled,
         CrossPromoAPI, CustomValues, RemoteConfig);
// Lists only the fields this class adds, since ProductInfo is named as its base and has its own
// description.
DESCRIBE(AndroidProductInfo, ProductInfo, VersionCode, MinSdkVersion, UseExpansionFile, RemovePermissions,
         PermissionsToRemove, SettingsEnabled, Settings, CrashlyticsEnabled);
DESCRIBE(GooglePlayProductInfo, AndroidProductInfo);
DESCRIBE(iOSProductInfo, ProductInfo);
DESCRIBE(WindowsProductInfo, ProductInfo);

bool ProductInfo::CheckVersion(std::string_view text) {
  // Finds the end of the leading digits. In "1.2" that is index 1; "10" has no end and ".5" has no
  // digits, so both are refused.
  const size_t dot = text.find_first_not_of("0123456789");
  if (dot == 0 || dot == text.npos || text[dot] != '.') return false;
  // A leading zero is allowed only alone: "0.5" passes, "01.2" does not.
  if (dot > 1 && text.front() == '0') return false;
  // Only one digit after the first dot is looked at, so "1.2.3" passes and "1." does not. The cast
  // is needed because std::isdigit is undefined for negative char values.
  return dot + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[dot + 1]));
}

std::optional<std::string> ProductInfo::GetCustomValue(std::string_view key) const {
  const auto found = std::ranges::find(CustomValues, key, &KeloKVP::Key);
  // With duplicate keys the first entry wins. A key that is absent gives no value, which differs
  // from a key whose value is empty.
  return found == CustomValues.end() ? std::nullopt : std::optional(found->Value);
}

void ProductInfo::OnAfterAssetLoad() {
  const ServiceSettings& settings = ServiceSettings::Current();
  // An empty setting leaves the address from the asset in place.
  if (!settings.StorePage.empty()) StoreUrl = settings.StorePage;
  if (!settings.ParentsPage.empty()) ParentsUrl = settings.ParentsPage;
}

}  // namespace Kelo::Platform
