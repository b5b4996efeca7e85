// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "creator/SidewalkController.h"

auto SidewalkController::OnCreate() -> void { NotBuiltYet("SidewalkController::OnCreate"); }
auto SidewalkController::OnActivate() -> void { NotBuiltYet("SidewalkController::OnActivate"); }
auto SidewalkController::ManagedTick() -> void { NotBuiltYet("SidewalkController::ManagedTick"); }
auto SidewalkController::ManagedLateTick() -> void { NotBuiltYet("SidewalkController::ManagedLateTick"); }
auto SidewalkController::OnDeactivate() -> void { NotBuiltYet("SidewalkController::OnDeactivate"); }
auto SidewalkController::TouchLocked() -> bool { NotBuiltYet("SidewalkController::TouchLocked"); }
auto SidewalkController::SetSidewalkState(bool /*open*/) -> void {
  NotBuiltYet("SidewalkController::SetSidewalkState");
}
auto SidewalkController::DelayedSidewalkOpening(SidewalkCategoryID /*categoryToEnter*/) -> void {
  NotBuiltYet("SidewalkController::DelayedSidewalkOpening");
}
auto SidewalkController::OpenSidewalk() -> void { NotBuiltYet("SidewalkController::OpenSidewalk"); }
auto SidewalkController::CloseSidewalk() -> void { NotBuiltYet("SidewalkController::CloseSidewalk"); }
auto SidewalkController::DelayedOpenSidewalk(SidewalkCategoryID /*categoryToEnter*/) -> Routine {
  NotBuiltYet("SidewalkController::DelayedOpenSidewalk");
}
auto SidewalkController::OnBackgroundTap() -> void { NotBuiltYet("SidewalkController::OnBackgroundTap"); }
auto SidewalkController::FollowCamera() -> void { NotBuiltYet("SidewalkController::FollowCamera"); }
