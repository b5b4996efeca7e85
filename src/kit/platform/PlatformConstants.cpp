/*
 * Reads the analytics tokens from the current service settings on each call, so neither is
 * compiled in.
 */
#include "kit/platform/PlatformConstants.h"

#include "host/ServiceSettings.h"

namespace Kelo::Platform::MixpanelConstants {

const std::string& TokenDebug() { return ServiceSettings::Current().AnalyticsTokenDebug; }

const std::string& TokenRelease() { return ServiceSettings::Current().AnalyticsTokenRelease; }

}  // namespace Kelo::Platform::MixpanelConstants
