// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "creator/SidewalkTabsController.h"

auto SidewalkTabsController::HasCharactersInCategory(SidewalkCategoryID /*category*/) -> bool {
  NotBuiltYet("SidewalkTabsController::HasCharactersInCategory");
}
auto SidewalkTabsController::UpdateCategoryVisibility() -> void {
  NotBuiltYet("SidewalkTabsController::UpdateCategoryVisibility");
}
auto SidewalkTabsController::SetAllTabsVisible(bool /*active*/) -> void {
  NotBuiltYet("SidewalkTabsController::SetAllTabsVisible");
}
auto SidewalkTabsController::SetSelectedGraphic(SidewalkCategoryID /*category*/) -> void {
  NotBuiltYet("SidewalkTabsController::SetSelectedGraphic");
}
auto SidewalkTabsController::GetSideWalkCategoryTab(SidewalkCategoryID /*category*/) const -> Ref<SidewalkCategoryTab> {
  NotBuiltYet("SidewalkTabsController::GetSideWalkCategoryTab");
}
auto SidewalkTabsController::GetMaxTabOpenDuration() const -> float {
  NotBuiltYet("SidewalkTabsController::GetMaxTabOpenDuration");
}
auto SidewalkTabsController::ShowCCEntryButton() -> void { NotBuiltYet("SidewalkTabsController::ShowCCEntryButton"); }
auto SidewalkTabsController::HideCCEntryButton() -> void { NotBuiltYet("SidewalkTabsController::HideCCEntryButton"); }
auto SidewalkTabsController::GetCCEntryButton() const -> Ref<UiRect> {
  NotBuiltYet("SidewalkTabsController::GetCCEntryButton");
}
auto SidewalkTabsController::Tick() -> void { NotBuiltYet("SidewalkTabsController::Tick"); }
auto SidewalkTabsController::AllTabs() const -> List<Ref<SidewalkCategoryTab>> {
  NotBuiltYet("SidewalkTabsController::AllTabs");
}
