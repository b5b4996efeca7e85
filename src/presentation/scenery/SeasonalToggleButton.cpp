/*
 * Shows the on or off icon of the current season, grows while a pointer is over it, and passes a
 * release on to the scene. The scene calls Refresh first, which also gives the button the scene
 * that it toggles.
 */
#include "presentation/scenery/SeasonalToggleButton.h"

#include "frame/LoadingManager.h"
#include "presentation/scenery/SeasonalScene.h"

DESCRIBE(SeasonalToggleButton, Behaviour, icons, onIconMesh, offIconMesh);
DESCRIBE(SeasonalToggleButton::SeasonalIconHolder, void, SeasonalID, OnIcon, OffIcon);
DESCRIBE_METHODS(SeasonalToggleButton, OnEnter, OnExit, OnRelease);

constexpr float kSeasonalButtonScaleRate = 5;

void SeasonalToggleButton::Refresh(Ref<SeasonalScene> scene) {
  seasonalScene = scene;
  const SeasonalIconHolder& holder = GetIconsForSeason(scene->GetCurrentSeasonID());
  onIconMesh->SetSvgReference(holder.OnIcon);
  offIconMesh->SetSvgReference(holder.OffIcon);
  onIconMesh->node()->SetActive(scene->SeasonVisible);
  offIconMesh->node()->SetActive(!scene->SeasonVisible);
}

auto SeasonalToggleButton::GetIconsForSeason(const std::string& seasonID) const -> const SeasonalIconHolder& {
  const auto holder = std::ranges::find(icons, seasonID, &SeasonalIconHolder::SeasonalID);
  if (holder != icons.end()) return *holder;
  Log::Error("Seasonal ID toggle button not implemented for {}", seasonID);
  // Needs at least one entry in the list.
  return icons.First();
}

void SeasonalToggleButton::OnRelease() {
  // A release after the pointer has left the button is ignored.
  if (hasTouch && !LoadingManager::LockGuiInteractions && seasonalScene) seasonalScene->ToggleVisibility();
}

void SeasonalToggleButton::Tick() {
  const Vec3 target(hasTouch ? BIG_SCALE : DEFAULT_SCALE);
  // Covers a share of the remaining way: at 60 frames a second 5 / 60, so 1 grows to about 1.017
  // first.
  transform()->SetLocalScale(Lerp(transform()->LocalScale(), target, Time::Delta() * kSeasonalButtonScaleRate));
}
