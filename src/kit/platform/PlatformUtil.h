#pragma once

#include "kit/platform/PlatformSettingsMultiplexer.h"
#include "kit/platform/ProductInfo.h"

/// Finds the settings of a platform, and the product information among them. What is missing is null or empty.
namespace Kelo::Platform::PlatformUtil {

/// The platform whose authored product settings the game reads, and names to its services.
constexpr Platform ActivePlatform() { return Platform::GooglePlay; }
/// What this build runs on, as the logs and the analytics tell it: a desktop, not the store platform above.
constexpr std::string_view BuildTarget() { return "Linux desktop"; }
/// The operating system of this build, as the analytics name it.
constexpr std::string_view BuildSystem() { return "Linux"; }
List<Platform> AllPlatforms();
constexpr Platform IntToPlatform(int number) { return static_cast<Platform>(number); }
constexpr int PlatformToInt(Platform platform) { return static_cast<int>(platform); }

template <class T>
Ref<T> GetSettings(Platform platform = ActivePlatform()) {
  const Ref<PlatformSettingsMultiplexer> multiplexer = PlatformSettingsMultiplexer::Instance();
  return multiplexer ? multiplexer->GetTemplateComponent<T>(platform) : nullptr;
}

template <class T>
List<Ref<T>> GetAllSettings(Platform platform = ActivePlatform()) {
  const Ref<PlatformSettingsMultiplexer> multiplexer = PlatformSettingsMultiplexer::Instance();
  return multiplexer ? multiplexer->GetTemplateComponents<T>(platform) : List<Ref<T>>();
}

Ref<ProductInfo> GetActiveProductInfoAndPlatform(std::string_view bundleId, Platform platform);
Ref<ProductInfo> GetActiveProductInfo(std::string_view bundleId);
Ref<ProductInfo> GetSettingsForBundleId(std::string_view bundleId);
Ref<ProductInfo> GetSettingsForConfigurationIdOrBundleId(std::string_view configurationId, std::string_view bundleId);

}  // namespace Kelo::Platform::PlatformUtil
