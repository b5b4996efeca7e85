/*
 * Declares the component that stands between the kit and the host. Questions about the device, and
 * event tracking, are static and need no instance. Tiles, web views and movies go through an
 * instance, which other classes reach through the `Controller`. The ready flags and error texts
 * are the meeting point with `Promo`, which starts a preload here and then watches them.
 */
#pragma once

#include "kit/reachkit/DeviceInfo.h"

namespace Kelo::ReachKit {

// A declaration is enough for the signatures below, but code that calls `CheckAppsAvailability`
// needs the full type.
struct App;
// A scoped enum is an int unless its definition says otherwise, so it can be passed by value
// before its values are known.
enum class VideoAspectMode;

/// The parents' section's bridge to the `Host`, and its memory of what the host is showing.
class Native : public Behaviour {
 public:
  bool isWebViewVisible = false;
  bool isPromoWebViewVisible = false;
  bool isParentsWebViewVisible = false;
  // The Show and Hide methods set the three tile flags as they send the request, so a flag tells
  // what was last asked for.
  bool isSettingsTileVisible = false;
  bool isParentsTileVisible = false;
  bool isPromoTileVisible = false;

  // `Promo` waits frame by frame until the flag for the content that it is preparing is true.
  bool PromoTileReady = false;
  bool PromoWebViewReady = false;
  // Empty means no error. `Promo` reads the text right after it starts the preload, and any text
  // there ends its load as failed.
  std::string PromoTileError;
  std::string PromoWebViewError;

  // Device information, read afresh on each call.
  static std::string BundleId();
  // The same string as the bundle id, so a change to that id also changes the `url_scheme` sent to
  // the service.
  static std::string UrlScheme() { return BundleId(); }
  static std::string BundleVersion();
  static std::string BundleVersionCode();
  static int64_t TotalMemory();
  static int64_t AvailableMemory();
  // The text "true" or "false", not a boolean.
  static std::string LowMemory();
  static std::string Language();
  static std::string Region();
  static std::string Locale();
  static List<std::string> PreferredLanguages();
  /// The desktop stands in for the platform whose product information it uses.
  static std::string OperatingSystem() { return "Android"; }
  static std::string OperatingSystemVersion();
  static std::string TimeZone();
  static std::string VendorId();
  static std::string AndroidDeviceArchitecture();
  static std::string AndroidBoard();
  static std::string Manufacturer();
  static std::string Brand();
  static std::string DisplayName();
  static std::string AppStoreName();
  static std::string AnalyticsName();
  static bool HasCamera();
  static std::string DeviceModel();
  static std::string Platform();
  static Table<std::string, std::string> PlatformFeatures();
  /// "WIFI", "DATA" or "NONE".
  static std::string InternetConnectionType();
  static std::string ScreenOrientation();
  // No edge is kept free, which matches `SafeAreaRect` covering the whole screen.
  static EdgeInsets SafeAreaInsets() { return {}; }
  static Rect SafeAreaRect();
  static DeviceAspectRatioType AspectRatioType();
  static bool isParentalLockVisible();

  static bool IsDebuggingEnabled();
  static void EnableDebugMode();
  static void DisableDebugMode();

  void OpenWebView(const std::string& url);
  void OpenParentsWebView(const std::string& url);
  void OpenNativeWebView(const std::string& url);
  void ShowSettings(const std::string& settingsString);
  /// Whether the tiles answer touches.
  void SetGuiEnabled(bool enabled);

  void ShowSettingsTile();
  void HideSettingsTile();
  void ShowParentsTile();
  void HideParentsTile();
  void ShowPromoTile();
  void HidePromoTile();
  // Marks the tile ready at once, so `Promo` goes on without waiting for a frame.
  void PreLoadPromoTile() { PromoTileReady = true; }
  void PreLoadPromoWebView() { PromoWebViewReady = true; }

  void PlayIntroMovie(const std::string& filename);
  void PlayMovie(const std::string& path, Color backgroundColor, float startTime, VideoAspectMode aspect,
                 bool isStreamingAsset);
  void PlayMovieWithProperties(const std::string& path, Color backgroundColor, float startTime, VideoAspectMode aspect,
                               bool isStreamingAsset, bool closeButton, bool closeOnTouch, bool closeOnFinish,
                               bool showMediaControls);

  // When the host fails, these three are empty.
  static Table<std::string, Data> GetRemoteConfigs();
  static std::string GetFirebaseInstanceIdToken();
  static std::string GetFirebaseInstallationIdToken();

  static void SendDetailsToCrashLytics(const std::string& details);
  static void TrackEvent(const std::string& name, const Data::Map& properties);
  static void AdjustEvent(const std::string& token);
  /// The same apps, with `Installed` filled in.
  static List<App> CheckAppsAvailability(const List<App>& apps);
};

}  // namespace Kelo::ReachKit
