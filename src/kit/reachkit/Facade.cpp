/*
 * Turns free functions into calls on the controller, its components and the native bridge's static
 * functions. Those that test the controller first do nothing, or answer false, once the app is
 * quitting. Those that go through Bridge() or use the instance directly need an existing
 * controller, so they must not be called during shutdown or while content is baked.
 */
#include "kit/reachkit/Facade.h"

#include "engine/window/Screen.h"
#include "kit/platform/PlatformUtil.h"
#include "kit/reachkit/Analytics.h"
#include "kit/reachkit/AndroidSettings.h"
#include "kit/reachkit/Native.h"
#include "kit/reachkit/Promo.h"
#include "kit/reachkit/Version.h"

namespace Kelo::ReachKit::Facade {
namespace {

// The first call may create the controller. Fetch the reference anew for each use instead of
// keeping it.
Native& Bridge() { return *Controller::Instance()->Native; }

}  // namespace

void OnApplicationStart() {
  if (const Ref<Controller> controller = Controller::Instance()) controller->OnApplicationStart();
}

void ShowGUI(bool /*animated*/, bool hidePromo) {
  if (const Ref<Controller> controller = Controller::Instance()) controller->ShowGUI(hidePromo);
}

void HideGUI(bool /*animated*/) {
  if (const Ref<Controller> controller = Controller::Instance()) controller->HideGUI();
}

bool isVideoVisible() {
  const Ref<Controller> controller = Controller::Instance();
  return controller && controller->IsVideoPlaying;
}

// Asks the Promo component's own switch, not Controller::PromoEnabled(), which reads the product.
bool IsCrossPromoEnabled() { return Promo::IsEnabled(); }

bool IsTrackingEnabled() { return Controller::Instance()->TrackingEnabled(); }

bool IsParentalLockVisible() { return Native::isParentalLockVisible(); }

bool IsModalOpen() { return Bridge().isParentsWebViewVisible || Bridge().isWebViewVisible; }

// Looks the product up by bundle id and takes nothing from the controller, which fills its own
// ProductInfo field from here while it is being created.
Ref<Platform::ProductInfo> ProductInfo() { return Platform::PlatformUtil::GetActiveProductInfo(Native::BundleId()); }

Platform::Platform GetActivePlatform() { return Platform::PlatformUtil::ActivePlatform(); }

// Needs the controller's Service as well, because the answer depends on how far that has loaded.
bool IsAppInstalled(const std::string& bundleID) { return Controller::Instance()->Analytics->IsAppInstalled(bundleID); }

void TrackEvent(const std::string& eventName, const Data::Map& eventInfo, bool addInAppPrefix) {
  if (const Ref<Controller> controller = Controller::Instance()) {
    // With the prefix, "Opened" is sent as "[In App]-Opened". The product's Mixpanel mode is
    // checked further on, in Analytics.
    controller->Analytics->TrackEvent(addInAppPrefix ? InAppPrefix + eventName : eventName, eventInfo);
  }
}

void TrackEventNameOnly(const std::string& eventName, bool addInAppPrefix) {
  TrackEvent(eventName, {}, addInAppPrefix);
}

void TrackAdjustEvent(const std::string& token) {
  if (const Ref<Controller> controller = Controller::Instance()) controller->Analytics->TrackAdjustEvent(token);
}

// The static local is filled once, even if several threads call at the same time. Entries that can
// change, such as the screen's orientation and size or the connection type, therefore keep their
// values from the first call, and a later rotation does not show here.
const DeviceInfoTable& DeviceInfo() {
  static const DeviceInfoTable info = {
      {"TotalMemory", Native::TotalMemory()},
      {"BundleId", Native::BundleId()},
      {"BundleVersion", Native::BundleVersion()},
      {"BundleVersionCode", Native::BundleVersionCode()},
      {"InternetConnectionType", Native::InternetConnectionType()},
      {"Language", Native::Language()},
      {"Locale", Native::Locale()},
      {"PreferredLanguages", Native::PreferredLanguages()},
      {"OperatingSystem", Native::OperatingSystem()},
      {"OperatingSystemVersion", Native::OperatingSystemVersion()},
      {"Platform", Native::Platform()},
      {"PlatformFeatures", Native::PlatformFeatures()},
      {"Region", Native::Region()},
      {"ScreenDensity", Screen::Dpi()},
      {"ScreenOrientation", Native::ScreenOrientation()},
      {"ScreenHeight", Screen::Height()},
      {"ScreenWidth", Screen::Width()},
      {"ScreenAdjustedHeight", Screen::Height()},
      {"ScreenAdjustedWidth", Screen::Width()},
      {"TimeZone", Native::TimeZone()},
      {"UrlScheme", Native::UrlScheme()},
      {"VendorId", Native::VendorId()},
      {"KeloreachkitSdkVersion", Version::Current()},
      {"SafeAreaInsets", Native::SafeAreaInsets()},
      {"SafeAreaRect", Native::SafeAreaRect()},
      {"AspectRatioType", Native::AspectRatioType()},
      {"AndroidDeviceArchitecture", Native::AndroidDeviceArchitecture()},
      {"AndroidBoard", Native::AndroidBoard()},
  };
  return info;
}

Table<std::string, Data> GetRemoteConfigs() {
  const Ref<Platform::ProductInfo> product = ProductInfo();
  // A product that declares no remote configuration gets an empty table without the bridge being
  // asked.
  if (!product || !product->RemoteConfigEnabled()) return {};
  return Native::GetRemoteConfigs();
}

std::string GetFirebaseInstanceIdToken() { return Native::GetFirebaseInstanceIdToken(); }

std::string GetFirebaseInstallationIdToken() { return Native::GetFirebaseInstallationIdToken(); }

void SendDetailsToCrashLytics(const std::string& details) { Native::SendDetailsToCrashLytics(details); }

void PlayIntroMovie(const std::string& filename) { Bridge().PlayIntroMovie(filename); }

void PlayMovie(const std::string& path, Color backgroundColor, float startTime, VideoAspectMode aspect,
               bool isStreamingAsset) {
  Bridge().PlayMovie(path, backgroundColor, startTime, aspect, isStreamingAsset);
}

void PlayMovieWithProperties(const std::string& path, Color backgroundColor, float startTime, VideoAspectMode aspect,
                             bool isStreamingAsset, bool closeButton, bool closeOnTouch, bool closeOnFinish,
                             bool showMediaControls) {
  Bridge().PlayMovieWithProperties(path, backgroundColor, startTime, aspect, isStreamingAsset, closeButton,
                                   closeOnTouch, closeOnFinish, showMediaControls);
}

void SetUseAnimatedAutorotation(bool /*useAnimatedAutorotation*/) {}

void OpenWebView(const std::string& url) { Bridge().OpenWebView(url); }

void OpenNativeWebView(const std::string& url) { Bridge().OpenNativeWebView(url); }

void OpenParentalLockedWebView(const std::string& url) { Bridge().OpenParentsWebView(url); }

void CloseWebView() {}

// The JSON is built at the moment of opening, so settings registered since the last time are
// included. Controller::OnSettingsTap() hands this function over as the action to run after the
// gate; the gate is not part of it.
void ShowSettings() { Bridge().ShowSettings(AndroidSettings::GetSettingsString()); }

}  // namespace Kelo::ReachKit::Facade
