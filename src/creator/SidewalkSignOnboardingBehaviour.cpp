// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "creator/SidewalkSignOnboardingBehaviour.h"

auto SidewalkSignOnboardingBehaviour::OnCreate() -> void { NotBuiltYet("SidewalkSignOnboardingBehaviour::OnCreate"); }
auto SidewalkSignOnboardingBehaviour::ApplyNextFrame() -> Routine {
  NotBuiltYet("SidewalkSignOnboardingBehaviour::ApplyNextFrame");
}
auto SidewalkSignOnboardingBehaviour::HDSceneEditModeChanged(bool /*active*/) -> void {
  NotBuiltYet("SidewalkSignOnboardingBehaviour::HDSceneEditModeChanged");
}
