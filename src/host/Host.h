#pragma once

#include <memory>

#include "engine/Engine.h"

/// Everything that the game asks of the device around it. The host answers what it is asked at once, and tells of what
/// happens later by messages: methods called by name on the node "KeloReachKit", at the start of a frame.
class Host {
 public:
  struct DeviceFacts {
    std::string bundleId;
    std::string displayName;
    std::string versionName;
    int versionCode = 0;
    std::string storeName;
    std::string language;  ///< "sv"
    std::string country;   ///< "SE", or empty.
    std::string timeZone;
    int systemVersion = 0;
    std::string architecture;
    std::string board;
    std::string manufacturer;
    std::string brand;
    bool hasCamera = false;
  };

  struct WebView {
    std::string url;  ///< Empty for the parents' page that ships with the game.
    std::string willAppearMessage;
    std::string didDisappearMessage;
  };

  struct SettingsPage {
    std::string settingsJson;  ///< From `AndroidSettings::GetSettingsString`.
    // The small print.
    std::string libraryVersion;
    std::string promoMode;
    std::string sdk;
    std::string parentsUrlTail;
  };

  struct Movie {
    enum class Aspect { Fit = 1, Fill, Stretch };

    std::string path;
    Color background = Color::Black();
    float startTime = 0;  ///< Seconds.
    Aspect aspect = Aspect::Fit;
    bool inPackage = true;
    bool closeButton = false;
    bool closeOnTouch = true;
    bool closeOnFinish = true;
    bool showControls = false;
  };

  /// A `DesktopHost` with its default options, unless another has been installed.
  static Host& Instance();
  static void Install(std::unique_ptr<Host> host);

  virtual ~Host() = default;

  virtual DeviceFacts Device() = 0;
  /// Random, and the same from run to run.
  virtual std::string GetDeviceId() = 0;
  /// The game server's token; empty when there is none.
  virtual std::string GetToken() = 0;
  virtual void SetToken(const std::string& token) = 0;

  /// A file of the app's package, or nothing.
  virtual std::optional<std::string> ReadFile(const std::string& relativePath) = 0;
  virtual bool GetPackageFlag(std::string_view name) = 0;
  virtual bool IsAppInstalled(const std::string& bundleId) = 0;

  /// Hands an http or https address to the system, and tells whether it was taken.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual void OpenWebView(const WebView& view) = 0;
  virtual void ShowSettings(const SettingsPage& page) = 0;
  /// Suspends the game's frames until the movie has ended.
  virtual void PlayIntroMovie(const std::string& filename) = 0;
  virtual void PlayMovie(const Movie& movie) = 0;

  // The three tiles.
  virtual void ToggleGuiEnabled(bool enabled) = 0;
  virtual void ToggleSettings(bool shown) = 0;
  virtual void ToggleGrownups(bool shown) = 0;
  virtual void TogglePromo(bool shown, const std::string& imageUrl) = 0;

  /// A JSON object.
  virtual std::string GetRemoteConfigs() = 0;
  /// The tokens for push messages; empty where there are none.
  virtual std::string GetInstanceToken() = 0;
  virtual std::string GetInstallationToken() = 0;

  virtual void TrackEvent(const std::string& name) = 0;
  virtual void TrackEventWithProperties(const std::string& name, const std::string& propertiesJson) = 0;
  virtual void TrackAttributionEvent(const std::string& token) = 0;
  virtual void SendCrashDetails(const std::string& details) = 0;

  /// While set, the host logs each event and message.
  bool Debugging = false;
  /// Whether the game was started for testers, whose tools then stand in every scene.
  bool ForTesters = false;
};
