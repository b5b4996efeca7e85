#pragma once

#include "kit/platform/Platform.h"
#include "kit/reachkit/Controller.h"
#include "kit/reachkit/DeviceInfo.h"

namespace Kelo::ReachKit {

enum class VideoAspectMode { AspectFit = 1, AspectFill, Fill };

/// One of the controller's events. Once the app is quitting there is no controller, and subscribing does nothing.
template <auto kEvent>
struct FacadeEvent {
  void Add(auto... handler) const {
    if (Ref<Controller> controller = Controller::Instance()) ((*controller).*kEvent).Add(handler...);
  }
  void Remove(auto... handler) const {
    if (Ref<Controller> controller = Controller::Instance()) ((*controller).*kEvent).Remove(handler...);
  }
};

/// The game's one way into the parents' section: its tiles, pages and movies, analytics and device information.
namespace Facade {

inline constexpr char InAppPrefix[] = "[In App]-";

/// Once at start-up, before the first `ShowGUI`.
void OnApplicationStart();
/// Shows the grown-ups, settings and promotion tiles over the game.
void ShowGUI(bool animated, bool hidePromo);
void HideGUI(bool animated);

bool isVideoVisible();
bool IsCrossPromoEnabled();
bool IsTrackingEnabled();
bool IsParentalLockVisible();
bool IsModalOpen();
Ref<Platform::ProductInfo> ProductInfo();
Platform::Platform GetActivePlatform();
bool IsAppInstalled(const std::string& bundleID);

/// For example `TrackEvent("Opened", {{"location", name}, {"count", 3}}, false)`.
void TrackEvent(const std::string& eventName, const Data::Map& eventInfo, bool addInAppPrefix);
void TrackEventNameOnly(const std::string& eventName, bool addInAppPrefix);
void TrackAdjustEvent(const std::string& token);

/// Built on the first call, and the same ever after.
const DeviceInfoTable& DeviceInfo();
/// Booleans, texts and numbers by key. Never fails: then it is empty.
Table<std::string, Data> GetRemoteConfigs();
std::string GetFirebaseInstanceIdToken();
std::string GetFirebaseInstallationIdToken();
void SendDetailsToCrashLytics(const std::string& details);

/// The game's frames stand still until the movie has ended.
void PlayIntroMovie(const std::string& filename);
void PlayMovie(const std::string& path, Color backgroundColor, float startTime, VideoAspectMode aspect,
               bool isStreamingAsset);
void PlayMovieWithProperties(const std::string& path, Color backgroundColor, float startTime, VideoAspectMode aspect,
                             bool isStreamingAsset, bool closeButton, bool closeOnTouch, bool closeOnFinish,
                             bool showMediaControls);
/// A window does not turn, so this has no effect.
void SetUseAnimatedAutorotation(bool useAnimatedAutorotation);

/// These report through the promotion's, the plain and the parents' events. An empty address opens the parents' page
/// that ships with the game.
void OpenWebView(const std::string& url);
void OpenNativeWebView(const std::string& url);
void OpenParentalLockedWebView(const std::string& url);
/// Only the player can close the system's browser, so this has no effect.
void CloseWebView();
void ShowSettings();

inline constexpr FacadeEvent<&Controller::OnPromoWebViewWillAppear> OnPromoWebViewWillAppear;
inline constexpr FacadeEvent<&Controller::OnPromoWebViewDidDisappear> OnPromoWebViewDidDisappear;
inline constexpr FacadeEvent<&Controller::OnParentsWebViewWillAppear> OnParentsWebViewWillAppear;
inline constexpr FacadeEvent<&Controller::OnParentsWebViewDidDisappear> OnParentsWebViewDidDisappear;
inline constexpr FacadeEvent<&Controller::OnWebViewDidAppear> OnWebViewWillAppear;
inline constexpr FacadeEvent<&Controller::OnWebViewDidDisappear> OnWebViewDidDisappear;
inline constexpr FacadeEvent<&Controller::OnWebNavigation> OnWebNavigation;
inline constexpr FacadeEvent<&Controller::DeferOpenWebView> DeferOpenWebView;

}  // namespace Facade
}  // namespace Kelo::ReachKit
