/*
 * Answers questions about the device and the app, and passes requests for tiles, web views, movies
 * and events on to the `Host`. Most device answers are read from the host at the time of the call
 * and turned into the words that the service and the settings page expect. The tile methods also
 * note in the component what they asked for. Calls that fetch configuration or tokens turn an
 * exception into an empty value, while the other calls let it through to the caller.
 */
#include "kit/reachkit/Native.h"

#include "engine/storage/Files.h"
#include "engine/web/Network.h"
#include "engine/window/Device.h"
#include "engine/window/Screen.h"
#include "host/Host.h"
#include "kit/platform/PlatformConstants.h"
#include "kit/platform/PlatformUtil.h"
#include "kit/reachkit/Facade.h"
#include "kit/reachkit/ParentalLock.h"
#include "kit/reachkit/Promo.h"
#include "kit/reachkit/ServiceData.h"
#include "kit/reachkit/Version.h"

namespace Kelo::ReachKit {

DESCRIBE(Native, Behaviour, isPromoWebViewVisible, isParentsWebViewVisible, isSettingsTileVisible, isParentsTileVisible,
         isPromoTileVisible);

namespace {

std::string TrueOrFalse(bool value) { return value ? "true" : "false"; }

// The return type is taken from `ask`, so the empty braces build an empty value of that same type.
// Only exceptions derived from `std::exception` are caught.
template <class Ask>
auto EmptyOnFailure(Ask ask) -> decltype(ask()) {
  try {
    return ask();
  } catch (const std::exception& error) {
    Log::Error("The host gave no usable answer: {}", error.what());
    return {};
  }
}

// Gives what follows the folder: "site/for-parents/en/help" yields "en/help". An address without
// the folder, or one that starts with it, yields an empty string.
std::string ParentsUrlTail(const std::string& url) {
  constexpr std::string_view kFolder = "for-parents/";
  const size_t at = url.find(kFolder);
  return at == 0 || at == url.npos ? "" : url.substr(at + kFolder.size());
}

}  // namespace

std::string Native::BundleId() { return Host::Instance().Device().bundleId; }
std::string Native::BundleVersion() { return Host::Instance().Device().versionName; }
std::string Native::BundleVersionCode() {
  // The package's hash, so that new content counts as a new build and its default states are fetched again.
  std::string hash = Files::ReadPackage("version").value_or("");
  // A file that holds nothing but line breaks thus counts as empty, and the version code is used
  // instead.
  std::erase(hash, '\n');
  return hash.empty() ? std::to_string(Host::Instance().Device().versionCode) : hash;
}
int64_t Native::TotalMemory() { return Device::TotalMemoryBytes(); }
int64_t Native::AvailableMemory() { return Device::AvailableMemoryBytes(); }
// Low means that less than a twentieth is available: of 4000 bytes, 199 count as low and 200 do
// not.
std::string Native::LowMemory() { return TrueOrFalse(AvailableMemory() < TotalMemory() / 20); }
std::string Native::Language() { return Host::Instance().Device().language; }
std::string Native::Region() { return Host::Instance().Device().country; }
// "en" and "US" give "en-US". The hyphen is there even when the host reports no country.
std::string Native::Locale() { return Language() + "-" + Region(); }
List<std::string> Native::PreferredLanguages() { return {Locale()}; }
std::string Native::OperatingSystemVersion() { return std::to_string(Host::Instance().Device().systemVersion); }
std::string Native::TimeZone() { return Host::Instance().Device().timeZone; }
std::string Native::VendorId() { return Host::Instance().GetDeviceId(); }
std::string Native::AndroidDeviceArchitecture() { return Host::Instance().Device().architecture; }
std::string Native::AndroidBoard() { return Host::Instance().Device().board; }
std::string Native::Manufacturer() { return Host::Instance().Device().manufacturer; }
std::string Native::Brand() { return Host::Instance().Device().brand; }
std::string Native::DisplayName() { return Host::Instance().Device().displayName; }
bool Native::HasCamera() { return Host::Instance().Device().hasCamera; }
std::string Native::DeviceModel() { return Device::Model(); }
// A name before "::" is looked up among namespaces and types only, so this method does not hide
// the `Platform` namespace in its own body.
std::string Native::Platform() { return EnumName(Platform::PlatformUtil::ActivePlatform()); }
// The whole screen, in keeping with the zero insets of `SafeAreaInsets`. A change to one calls for
// a change to the other.
Rect Native::SafeAreaRect() { return Rect::FromMinMax({}, Screen::Size()); }
bool Native::isParentalLockVisible() { return ParentalLock::visible; }

// The package names of the two known stores become short names. Any other value passes through
// unchanged, an empty one included.
std::string Native::AppStoreName() {
  const std::string store = Host::Instance().Device().storeName;
  return store == "com.amazon.venezia" ? "Amazon" : store == "com.android.vending" ? "GooglePlay" : store;
}

// A name made only of blanks counts as unset, and then the display name is used, as it is without
// product information. A name that is used keeps its outer blanks.
std::string Native::AnalyticsName() {
  const Ref<Platform::ProductInfo> product = Facade::ProductInfo();
  const bool named = product && product->AnalyticsName.find_first_not_of(" \t\r\n") != std::string::npos;
  return named ? product->AnalyticsName : DisplayName();
}

// The values are text, not booleans. `TitleTileRequestBody` converts the keys to underscore form
// before it sends them, so renaming a key here changes the field that the service receives.
Table<std::string, std::string> Native::PlatformFeatures() {
  return {{"Accelerometer", "false"},
          {"Gyroscope", "false"},
          {"Location Service", "false"},
          {"Vibration", "false"},
          {"Has Camera", TrueOrFalse(HasCamera())}};
}

// Any state other than the two named ones counts as no connection.
std::string Native::InternetConnectionType() {
  const Reachability reach = Network::Reach();
  return reach == Reachability::CarrierData ? "DATA" : reach == Reachability::LocalAreaNetwork ? "WIFI" : "NONE";
}

// A square screen has an aspect of exactly 1 and counts as landscape.
std::string Native::ScreenOrientation() { return Screen::Aspect() < 1 ? "Portrait" : "LandscapeLeft"; }

// Both limits are exclusive. A screen of 1080 by 2400 has an aspect of 0.45 and is extra tall; one
// of 1920 by 1080 has about 1.78 and is normal.
DeviceAspectRatioType Native::AspectRatioType() {
  if (Screen::Aspect() < 0.5f) return DeviceAspectRatioType::ExtraTall;
  return Screen::Aspect() > 2 ? DeviceAspectRatioType::ExtraWide : DeviceAspectRatioType::Normal;
}

// The flag lives in the host and not in this component, so it is shared by whoever asks.
bool Native::IsDebuggingEnabled() { return Host::Instance().Debugging; }
void Native::EnableDebugMode() { Host::Instance().Debugging = true; }
void Native::DisableDebugMode() { Host::Instance().Debugging = false; }

// The three web view methods differ only in the pair of callback names that they hand over. These
// are plain strings, so the compiler does not notice when one no longer matches its handler. The
// visibility flags are not touched here.
void Native::OpenWebView(const std::string& url) {
  Host::Instance().OpenWebView({url, "InvokeOnPromoWebViewWillAppear", "InvokeOnPromoWebViewDidDisappear"});
}

void Native::OpenParentsWebView(const std::string& url) {
  Host::Instance().OpenWebView({url, "InvokeOnParentsWebViewWillAppear", "InvokeOnParentsWebViewDidDisappear"});
}

void Native::OpenNativeWebView(const std::string& url) {
  Host::Instance().OpenWebView({url, "InvokeOnWebViewWillAppear", "InvokeOnWebViewDidDisappear"});
}

// Without Android product information there is nothing to fill the page with, and the call does
// nothing. The promo mode is left empty for Release, so only the other modes are named. A minimum
// SDK of 21 and a target of 33 would be sent as "21/33".
void Native::ShowSettings(const std::string& settingsString) {
  const auto product = Facade::ProductInfo().As<Platform::AndroidProductInfo>();
  if (!product) return;
  Host::Instance().ShowSettings({
      .settingsJson = settingsString,
      .libraryVersion = Version::Current(),
      .promoMode = product->CrossPromoAPI == Platform::PromoAPIMode::Release ? "" : EnumName(product->CrossPromoAPI),
      .sdk = fmt::format("{}/{}", product->MinSdkVersion, Platform::AndroidBuildProperties::TARGET_SDK_VERSION),
      .parentsUrlTail = ParentsUrlTail(product->ParentsUrl),
  });
}

void Native::SetGuiEnabled(bool enabled) { Host::Instance().ToggleGuiEnabled(enabled); }
// The assignment is also the argument, so the flag and the request cannot differ. The flag changes
// before the host acts, and so records what was asked for and not what the host achieved.
void Native::ShowSettingsTile() { Host::Instance().ToggleSettings(isSettingsTileVisible = true); }
void Native::HideSettingsTile() { Host::Instance().ToggleSettings(isSettingsTileVisible = false); }
void Native::ShowParentsTile() { Host::Instance().ToggleGrownups(isParentsTileVisible = true); }
void Native::HideParentsTile() { Host::Instance().ToggleGrownups(isParentsTileVisible = false); }
// Needs promo data that has already been loaded: `value` throws when `ImageUrl` has nothing to
// give.
void Native::ShowPromoTile() { Host::Instance().TogglePromo(isPromoTileVisible = true, Promo::ImageUrl().value()); }
void Native::HidePromoTile() { Host::Instance().TogglePromo(isPromoTileVisible = false, ""); }

void Native::PlayIntroMovie(const std::string& filename) { Host::Instance().PlayIntroMovie(filename); }

void Native::PlayMovie(const std::string& path, Color backgroundColor, float startTime, VideoAspectMode aspect,
                       bool isStreamingAsset) {
  // The four settings for closing and controls are not given, so they keep the defaults of the
  // host's movie type.
  Host::Instance().PlayMovie({path, backgroundColor, startTime, Host::Movie::Aspect(aspect), isStreamingAsset});
}

void Native::PlayMovieWithProperties(const std::string& path, Color backgroundColor, float startTime,
                                     VideoAspectMode aspect, bool isStreamingAsset, bool closeButton, bool closeOnTouch,
                                     bool closeOnFinish, bool showMediaControls) {
  Host::Instance().PlayMovie({path, backgroundColor, startTime, Host::Movie::Aspect(aspect), isStreamingAsset,
                              closeButton, closeOnTouch, closeOnFinish, showMediaControls});
}

// Parsing happens inside the guarded call, so a standard exception raised by bad JSON also ends in
// an empty table.
Table<std::string, Data> Native::GetRemoteConfigs() {
  return EmptyOnFailure(
      [] { return FromData<Table<std::string, Data>>(Data::FromJson(Host::Instance().GetRemoteConfigs())); });
}

std::string Native::GetFirebaseInstanceIdToken() {
  return EmptyOnFailure([] { return Host::Instance().GetInstanceToken(); });
}

std::string Native::GetFirebaseInstallationIdToken() {
  return EmptyOnFailure([] { return Host::Instance().GetInstallationToken(); });
}

void Native::SendDetailsToCrashLytics(const std::string& details) { Host::Instance().SendCrashDetails(details); }

// Nothing is sent while tracking is off. An event without properties takes the host's plain call,
// so no empty JSON object is sent along.
void Native::TrackEvent(const std::string& name, const Data::Map& properties) {
  if (!Facade::IsTrackingEnabled()) return;
  if (properties.empty()) {
    Host::Instance().TrackEvent(name);
  } else {
    Host::Instance().TrackEventWithProperties(name, Data(properties).ToJson());
  }
}

void Native::AdjustEvent(const std::string& token) { Host::Instance().TrackAttributionEvent(token); }

// Works on a copy and keeps the order and the number of apps, so the caller can put the result in
// place of its own list.
List<App> Native::CheckAppsAvailability(const List<App>& apps) {
  List<App> checked = apps;
  for (App& app : checked) app.Installed = Host::Instance().IsAppInstalled(app.BundleId);
  return checked;
}

}  // namespace Kelo::ReachKit
