/*
 * Collects fixed build, analytics and version values. The event names and the version list are
 * compiled in, whereas the two tokens are functions because they are read from settings at run
 * time.
 */
#pragma once

#include <string>

namespace Kelo::Platform {

namespace AndroidBuildProperties {
inline constexpr int TARGET_SDK_VERSION = 30;
}

namespace MixpanelConstants {

/// The analytics projects' tokens, from the settings file. Empty when it has none.
const std::string& TokenDebug();
const std::string& TokenRelease();

// Mixpanel tells events apart by their exact name, so a changed text counts as a new event,
// separate from what was recorded before.
inline constexpr char EventAppStarted[] = "App Started";
inline constexpr char EventAppClosed[] = "App Closed";
inline constexpr char EventForParentsClicksHomeScreenIcon[] = "For Parents - Clicks Home Screen Icon";
inline constexpr char EventSettingsClicksHomeScreenIcon[] = "Settings - Clicks Home Screen Icon";
inline constexpr char EventXPromoClicksHomeScreenIcon[] = "X-Promo - Clicks Home Screen Icon";
inline constexpr char EventXPromoImpressionIconOnHomeScreen[] = "X-Promo - Impression Icon on Home Screen";

}  // namespace MixpanelConstants

/// The platform library's own versions, oldest first.
namespace Version {

// The order matters: Current() takes the last entry, so a new version belongs at the end.
inline constexpr const char* History[] = {"1.0.0",  "1.0.1",  "1.1.0",  "1.1.1", "1.3.0", "1.4.0", "1.5.0",
                                          "1.5.1",  "1.5.2",  "1.5.3",  "2.0.0", "2.0.1", "2.0.2", "2.0.3",
                                          "2.0.4",  "2.0.5",  "2.0.6",  "2.0.7", "2.0.8", "2.0.9", "2.0.10",
                                          "2.0.11", "2.0.12", "2.0.13", "2.0.14"};
// Index -1 from the end is the last element, here "2.0.14".
inline std::string Current() { return std::end(History)[-1]; }

}  // namespace Version
}  // namespace Kelo::Platform
