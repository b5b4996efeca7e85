#pragma once

#include "online/services/ContinuousOnlineCheck.h"
#include "online/services/VimoMixButton.h"

/// Asks the mix service at each visit of the start screen which picture it shows, and puts up its button, marked as
/// new when the mix has changed since the child last opened it.
class VimoMixSettingsFetcher : public Behaviour {
 public:
  static constexpr const char* imageUrlKey = "icon_image";
  static constexpr const char* imageSizeKey = "icon_size";
  static constexpr const char* sizeSmall = "small";
  static constexpr const char* sizeMedium = "medium";
  static constexpr const char* sizeLarge = "large";
  static constexpr const char* latestUpdateKey = "latest_content_update";
  static constexpr const char* kEnabledKey = "vimomix_enabled";
  static constexpr const char* kLatestEnterKey = "vimomix_latest_enter_date_2";
  static constexpr size_t kMaxSettingsBytes = 64 << 10;
  static constexpr float kTimeout = 20;  ///< Real seconds.

  Ref<VimoMixButton> vimoMixButtonTemplate;

  static bool VimoMixEnabledInBuild() { return ContinuousOnlineCheck::HasOnlineSupport(); }
  static bool VimoMixEnabledInSettings();
  /// The service's settings address; empty when the game knows of no mix service.
  static std::string vimoMixSettingsUrl();
  /// Throws std::invalid_argument for a text that is no size.
  static VimoMixButton::Size GetImageSize(std::string_view size);
  /// When the child last opened the mix; 2000-01-01 when that is not known.
  static UtcTime GetLatestEnter();
  static void MarkLatestMixContentSeen();
  /// A date and time as "2026-06-01T08:00:00Z", "2026-06-01" or "06/01/2026 08:00:00", in UTC. Throws
  /// std::invalid_argument for anything else, and for years outside 2000 to 2100.
  static UtcTime ParseDate(std::string_view text);
  /// In the second of those forms, which `GetLatestEnter` reads back.
  static std::string FormatDate(UtcTime time);

 protected:
  void OnFirstFrame() override;

 private:
  Routine FetchSettings(std::string url);
};
