#pragma once

#include "host/Host.h"

class HostMoviePage;
class HostTiles;

/// Does on a desktop what a phone's native side does: pages, tiles and movies are drawn in the game's window, web
/// addresses go to the system's browser, and events to a file in the data folder.
class DesktopHost : public Host {
 public:
  struct Options {
    std::string language;  ///< "sv" or "pt-BR", in place of the system's.
    /// Whether a person is at the window. If not, the intro movie ends at once, no browser is opened, and the
    /// language is English unless one is given.
    bool attended = false;
    /// Whether the language follows the system's even with no one at the window.
    bool systemLanguage = false;
    /// Whether the game was launched with no sound, as `--mute` does.
    bool muted = false;
  };

  DesktopHost() = default;
  explicit DesktopHost(Options options) : options_(std::move(options)) {}

  DeviceFacts Device() override;
  std::string GetDeviceId() override;
  std::string GetToken() override;
  void SetToken(const std::string& token) override;

  std::optional<std::string> ReadFile(const std::string& relativePath) override;
  bool GetPackageFlag(std::string_view name) override;
  bool IsAppInstalled(const std::string& bundleId) override;

  bool OpenUrl(const std::string& url) override;
  void OpenWebView(const WebView& view) override;
  void ShowSettings(const SettingsPage& page) override;
  void PlayIntroMovie(const std::string& filename) override;
  void PlayMovie(const Movie& movie) override;

  void ToggleGuiEnabled(bool enabled) override;
  void ToggleSettings(bool shown) override;
  void ToggleGrownups(bool shown) override;
  void TogglePromo(bool shown, const std::string& imageUrl) override;

  std::string GetRemoteConfigs() override;
  std::string GetInstanceToken() override { return {}; }
  std::string GetInstallationToken() override { return {}; }

  void TrackEvent(const std::string& name) override;
  void TrackEventWithProperties(const std::string& name, const std::string& propertiesJson) override;
  void TrackAttributionEvent(const std::string& token) override;
  void SendCrashDetails(const std::string& details) override;

 private:
  HostTiles& Tiles();

  Options options_;
  Ref<HostTiles> tiles_;
  Ref<HostMoviePage> movie_;
  std::optional<DeviceFacts> facts_;
  std::string deviceId_;
  std::optional<std::string> token_;
};
