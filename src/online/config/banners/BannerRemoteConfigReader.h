#pragma once

#include <optional>
#include <string>

namespace Banners {

/// Which banner is to be shown, and where. What the choice leaves out is empty.
struct RemoteBannerData {
  std::string Name;
  std::string Surface;
  std::string Url;
};

namespace BannerRemoteConfigKeys {
inline constexpr const char* CcOnboardingBanner = "CC_ONBOARDING_BANNER";
inline constexpr const char* HdExteriorBanner = "HD_EXTERIOR_BANNER";
inline constexpr const char* HdInteriorBanner = "HD_INTERIOR_BANNER";
}  // namespace BannerRemoteConfigKeys

namespace BannerRemoteConfigReader {
/// Nothing unless remote configuration has a text for the key, and that text is a JSON object of texts.
std::optional<RemoteBannerData> GetRemoteBannerData(const std::string& key);
}  // namespace BannerRemoteConfigReader

}  // namespace Banners
