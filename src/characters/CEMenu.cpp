// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/CEMenu.h"

auto CEMenu::Open() -> void { NotBuiltYet("CEMenu::Open"); }
auto CEMenu::Close() -> void { NotBuiltYet("CEMenu::Close"); }
auto CEMenu::Swipe(bool /*left*/) -> bool { NotBuiltYet("CEMenu::Swipe"); }
auto CEMenu::IsRunningSwipeAnimation() const -> bool { NotBuiltYet("CEMenu::IsRunningSwipeAnimation"); }
auto CEMenu::DisplayActivePanel(bool /*atOnce*/) -> void { NotBuiltYet("CEMenu::DisplayActivePanel"); }
auto CEMenu::SetEntryPointHidden(bool /*hidden*/, const std::string& /*source*/) -> void {
  NotBuiltYet("CEMenu::SetEntryPointHidden");
}
auto CEMenu::SetEntryPointHiddenFromOnboarding(bool /*hidden*/) -> void {
  NotBuiltYet("CEMenu::SetEntryPointHiddenFromOnboarding");
}
auto CEMenu::IgnoreExpression(const ExpressionIconConfig& /*config*/) -> bool {
  NotBuiltYet("CEMenu::IgnoreExpression");
}
auto CEMenu::OnCreate() -> void { NotBuiltYet("CEMenu::OnCreate"); }
auto CEMenu::OnFirstFrame() -> void { NotBuiltYet("CEMenu::OnFirstFrame"); }
auto CEMenu::BuildPages() -> void { NotBuiltYet("CEMenu::BuildPages"); }
auto CEMenu::AddPage(List<ExpressionIconConfig> /*icons*/, float /*iconScale*/) -> void {
  NotBuiltYet("CEMenu::AddPage");
}
auto CEMenu::Introduce() -> void { NotBuiltYet("CEMenu::Introduce"); }
auto CEMenu::ClosedPosition() const -> Vec2 { NotBuiltYet("CEMenu::ClosedPosition"); }
auto CEMenu::Slide(Vec2 /*target*/, float /*duration*/, Ease /*ease*/) -> void { NotBuiltYet("CEMenu::Slide"); }
auto CEMenu::IsCoolingDown() const -> bool { NotBuiltYet("CEMenu::IsCoolingDown"); }
auto CEMenu::OnInsetsApplied(Vec2 /*offsetMin*/, Vec2 /*offsetMax*/) -> void { NotBuiltYet("CEMenu::OnInsetsApplied"); }
auto CEMenu::OnSideWalkOpen() -> void { NotBuiltYet("CEMenu::OnSideWalkOpen"); }
auto CEMenu::OnSideWalkClose() -> void { NotBuiltYet("CEMenu::OnSideWalkClose"); }
auto CEMenu::HDEditModeChanged(bool /*active*/) -> void { NotBuiltYet("CEMenu::HDEditModeChanged"); }
auto CEMenu::SceneFadedOut() -> void { NotBuiltYet("CEMenu::SceneFadedOut"); }
