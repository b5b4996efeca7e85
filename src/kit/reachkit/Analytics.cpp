/*
 * Forwards named events to the native bridge, but only while the controller's product has a
 * Mixpanel mode other than Unknown. Adjust tokens pass without that check.
 */
#include "kit/reachkit/Analytics.h"

#include "kit/platform/ProductInfo.h"
#include "kit/reachkit/Controller.h"
#include "kit/reachkit/Native.h"
#include "kit/reachkit/Service.h"

namespace Kelo::ReachKit {

DESCRIBE(Analytics, Behaviour);

void Analytics::TrackEvent(const std::string& eventName, const Data::Map& eventInfo) {
  const Ref<Controller> controller = Controller::Instance();
  if (!controller || !controller->ProductInfo) return;
  if (controller->ProductInfo->MixpanelMode != Platform::AnalyticsMode::Unknown)
    Native::TrackEvent(eventName, eventInfo);
}

void Analytics::TrackAdjustEvent(const std::string& token) { Native::AdjustEvent(token); }

// Until the service reaches Complete, the id alone forms the one candidate, as both bundle id and
// URL scheme. After that, an id that is absent from the service's list gives false.
bool Analytics::IsAppInstalled(const std::string& bundleID) {
  const Service& service = *Controller::Instance()->Service;
  const List<App> candidates = service.State == ServiceState::Complete
                                   ? service.ConfigData->Apps
                                   : List<App>{{.BundleId = bundleID, .UrlScheme = bundleID}};
  return std::ranges::any_of(Native::CheckAppsAvailability(candidates),
                             [&](const App& app) { return app.Installed && app.BundleId == bundleID; });
}

}  // namespace Kelo::ReachKit
