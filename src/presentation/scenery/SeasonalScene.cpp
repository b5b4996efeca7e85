/*
 * Picks the first season that the remote config turns on, hides the decorations of the others, and
 * shows or hides its own by a stored preference. Refresh reads that preference into SeasonVisible,
 * and ShowSeason applies it to the decorations and the toggle button, either directly or when the
 * screen flash calls back. ToggleVisibility has to store the new choice before it calls Refresh.
 */
#include "presentation/scenery/SeasonalScene.h"

#include "engine/storage/Preferences.h"
#include "frame/PlaysetPlugin.h"
#include "kit/reachkit/Facade.h"
#include "objects/ComponentContainer.h"
#include "online/config/RemoteConfigManager.h"
#include "presentation/scenery/SeasonalToggleButton.h"
#include "startscreen/PlaySceneUI.h"

DESCRIBE(SeasonalScene::ToggleableItem, void, ComponentContainer);
DESCRIBE(SeasonalScene::SeasonInfo, void, RemoteConfigBooleanKey, Decorations);
DESCRIBE(SeasonalScene, Behaviour, AvailableSeasons);
DESCRIBE_METHODS(SeasonalScene, ToggleVisibility);

namespace {

// A season with the key "winter" is stored under "winter_enabled", so a changed key forgets the
// child's choice.
std::string EnabledKey(const SeasonalScene::SeasonInfo& season) {
  return season.RemoteConfigBooleanKey + SeasonalScene::SeasonInfo::PLAYER_PREFS_ENABLED_POSTFIX;
}

}  // namespace

// Without a manager, or without a value for the key, the season is off.
bool SeasonalScene::SeasonInfo::GetActiveState() const {
  const Ref<RemoteConfigManager> config = RemoteConfigManager::I();
  bool active = false;
  return config && config->TryGetValue(RemoteConfigBooleanKey, active) && active;
}

// The default of 1 shows a season until the child hides it.
bool SeasonalScene::SeasonInfo::GetEnabledState() const { return Preferences::GetInt(EnabledKey(*this), 1) == 1; }

void SeasonalScene::SeasonInfo::SetEnabledState(bool on) const { Preferences::SetInt(EnabledKey(*this), on ? 1 : 0); }

void SeasonalScene::SeasonInfo::SetVisible(bool on) const {
  for (const ToggleableItem& decoration : Decorations) {
    if (decoration.ComponentContainer) decoration.ComponentContainer->node()->SetActive(on);
  }
}

bool SeasonalScene::SeasonInfo::IsVisible() const {
  return !Decorations.Empty() && Decorations.First().ComponentContainer &&
         Decorations.First().ComponentContainer->node()->IsActiveSelf();
}

// The pointer leads into AvailableSeasons, so it holds only while that list is unchanged. Refresh
// relies on this to tell seasons apart by address.
const SeasonalScene::SeasonInfo* SeasonalScene::GetFirstAvailableActiveSeason() const {
  const auto active = std::ranges::find_if(AvailableSeasons, &SeasonInfo::GetActiveState);
  return active == AvailableSeasons.end() ? nullptr : &*active;
}

// Call this only while a season is on. ShowSeason makes sure of that before the button asks.
std::string SeasonalScene::GetCurrentSeasonID() const {
  return GetFirstAvailableActiveSeason()->RemoteConfigBooleanKey;
}

void SeasonalScene::Refresh(bool flash) {
  const SeasonInfo* active = GetFirstAvailableActiveSeason();
  for (const SeasonInfo& season : AvailableSeasons) {
    if (&season != active) season.SetVisible(false);
  }
  if (!active) return;
  SeasonVisible = active->GetEnabledState();

  const Ref<PlaySceneUI> overlay = PlaySceneUI::Instance();
  const Ref<SeasonalToggleButton> button = overlay ? overlay->SeasonalToggleButton : nullptr;
  if (flash && overlay) {
    // The scene may be gone when the flash calls back, hence the check.
    overlay->FlashScreen([self = Ref<SeasonalScene>(this)] {
      if (self) self->ShowSeason();
    });
    return;
  }
  if (flash) {
    ShowSeason();  // A location without its overlay switches without the flash.
    return;
  }
  if (button && button->node()->IsActiveSelf()) return;
  if (button) button->node()->SetActive(true);
  ShowSeason();
}

void SeasonalScene::ShowSeason() {
  // Looked up again, as the config may have changed since Refresh started the flash.
  const SeasonInfo* active = GetFirstAvailableActiveSeason();
  if (!active) return;
  active->SetVisible(SeasonVisible);
  const Ref<PlaySceneUI> overlay = PlaySceneUI::Instance();
  if (overlay && overlay->SeasonalToggleButton) overlay->SeasonalToggleButton->Refresh(this);
}

void SeasonalScene::ToggleVisibility() {
  const SeasonInfo* active = GetFirstAvailableActiveSeason();
  if (!active) return;
  active->SetEnabledState(!active->GetEnabledState());
  Refresh(true);
  // Refresh has already updated SeasonVisible, even if the flash has yet to show it, so the event
  // carries the new state.
  Kelo::ReachKit::Facade::TrackEvent("[Vimo Wexo] Decoration Button Click",
                                     {{"context", SeasonVisible ? "Enable" : "Disable"},
                                      {"Location Name", PlaysetPlugin::CurrentSceneName()},
                                      {"Button", active->RemoteConfigBooleanKey + " Button"}},
                                     !PlaysetPlugin::HasCustomTrackingPrefix());
}
