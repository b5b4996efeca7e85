// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "creator/SidewalkCategoryTab.h"

auto SidewalkCategoryTab::SetVisible(bool /*visible*/, bool /*skipDelay*/, bool /*ignoreCurrentState*/) -> void {
  NotBuiltYet("SidewalkCategoryTab::SetVisible");
}
auto SidewalkCategoryTab::SetSelectionState(bool /*selected*/) -> void {
  NotBuiltYet("SidewalkCategoryTab::SetSelectionState");
}
auto SidewalkCategoryTab::OnCategoryButtonPressed() -> void {
  NotBuiltYet("SidewalkCategoryTab::OnCategoryButtonPressed");
}
auto SidewalkCategoryTab::OnEditorValidate() -> void { NotBuiltYet("SidewalkCategoryTab::OnEditorValidate"); }
auto SidewalkCategoryTab::OnCreate() -> void { NotBuiltYet("SidewalkCategoryTab::OnCreate"); }
auto SidewalkCategoryTab::DelayedSetSelectionState() -> void {
  NotBuiltYet("SidewalkCategoryTab::DelayedSetSelectionState");
}
auto SidewalkCategoryTab::Play(Ref<MeshAnimationAsset> /*animation*/, bool /*forwards*/, float /*delay*/) -> void {
  NotBuiltYet("SidewalkCategoryTab::Play");
}
