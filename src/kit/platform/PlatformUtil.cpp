/*
 * Looks through the product information of a platform for a matching identifier. The searches go
 * through GetAllSettings, which reads the multiplexer resource, and the shorter functions fill in
 * the active platform. They keep no state of their own.
 */
#include "kit/platform/PlatformUtil.h"

namespace Kelo::Platform::PlatformUtil {

List<Platform> AllPlatforms() {
  List<Platform> platforms;
  // The enumerators come from the enum's description, so Unknown is in the list too.
  for (const auto& [name, number] : TypeOf<Platform>().enumerators) platforms.Add(IntToPlatform(number));
  return platforms;
}

Ref<ProductInfo> GetActiveProductInfoAndPlatform(std::string_view bundleId, Platform platform) {
  for (const Ref<ProductInfo> product : GetAllSettings<ProductInfo>(platform)) {
    // The match is exact, and with duplicates the first product wins.
    if (product->Identifier == bundleId) return product;
  }
  return {};
}

Ref<ProductInfo> GetActiveProductInfo(std::string_view bundleId) {
  return GetActiveProductInfoAndPlatform(bundleId, ActivePlatform());
}

Ref<ProductInfo> GetSettingsForBundleId(std::string_view bundleId) { return GetActiveProductInfo(bundleId); }

Ref<ProductInfo> GetSettingsForConfigurationIdOrBundleId(std::string_view configurationId, std::string_view bundleId) {
  Log::Info("Getting settings for confID: {}, bundleID: {}", configurationId, bundleId);
  // All products are tried by configuration before any is tried by bundle, so a later product with
  // the right configuration beats an earlier one with the right bundle. Both passes search the
  // active platform.
  for (const Ref<ProductInfo> product : GetAllSettings<ProductInfo>()) {
    if (product->ConfigurationId == configurationId) return product;
  }
  Log::Info("Did not find settings based on ConfID, checking for bundleID");
  return GetSettingsForBundleId(bundleId);
}

}  // namespace Kelo::Platform::PlatformUtil
