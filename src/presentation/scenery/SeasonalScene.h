#pragma once

#include "engine/Engine.h"

class ComponentContainer;

/// Shows a location's decorations for the season that is on, unless the child has hidden them.
class SeasonalScene : public Behaviour {
 public:
  struct ToggleableItem {
    Ref<::ComponentContainer> ComponentContainer;
  };

  struct SeasonInfo {
    static constexpr const char* PLAYER_PREFS_ENABLED_POSTFIX = "_enabled";

    std::string RemoteConfigBooleanKey;  ///< Also the season's id.
    List<ToggleableItem> Decorations;

    /// Whether the season is on.
    bool GetActiveState() const;
    /// Whether the child wants to see it.
    bool GetEnabledState() const;
    void SetEnabledState(bool on) const;
    void SetVisible(bool on) const;
    bool IsVisible() const;
  };

  List<SeasonInfo> AvailableSeasons;  ///< Only the first that is on counts.

  bool SeasonVisible = false;

  /// With `flash`, the change hides behind a flash of the screen.
  void Refresh(bool flash);
  void ToggleVisibility();
  /// Null when no season is on.
  const SeasonInfo* GetFirstAvailableActiveSeason() const;
  std::string GetCurrentSeasonID() const;

 protected:
  void OnCreate() override { Refresh(false); }

 private:
  void ShowSeason();
};
