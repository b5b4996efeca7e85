// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "presentation/scenery/SeasonalScene.h"

auto SeasonalScene::SeasonInfo::GetActiveState() const -> bool {
  NotBuiltYet("SeasonalScene::SeasonInfo::GetActiveState");
}
auto SeasonalScene::SeasonInfo::GetEnabledState() const -> bool {
  NotBuiltYet("SeasonalScene::SeasonInfo::GetEnabledState");
}
auto SeasonalScene::SeasonInfo::SetEnabledState(bool /*on*/) const -> void {
  NotBuiltYet("SeasonalScene::SeasonInfo::SetEnabledState");
}
auto SeasonalScene::SeasonInfo::SetVisible(bool /*on*/) const -> void {
  NotBuiltYet("SeasonalScene::SeasonInfo::SetVisible");
}
auto SeasonalScene::SeasonInfo::IsVisible() const -> bool { NotBuiltYet("SeasonalScene::SeasonInfo::IsVisible"); }
auto SeasonalScene::Refresh(bool /*flash*/) -> void { NotBuiltYet("SeasonalScene::Refresh"); }
auto SeasonalScene::ToggleVisibility() -> void { NotBuiltYet("SeasonalScene::ToggleVisibility"); }
auto SeasonalScene::GetFirstAvailableActiveSeason() const -> const SeasonInfo* {
  NotBuiltYet("SeasonalScene::GetFirstAvailableActiveSeason");
}
auto SeasonalScene::GetCurrentSeasonID() const -> std::string { NotBuiltYet("SeasonalScene::GetCurrentSeasonID"); }
auto SeasonalScene::ShowSeason() -> void { NotBuiltYet("SeasonalScene::ShowSeason"); }
