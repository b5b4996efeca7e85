// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "creator/SidewalkEntryPointsOnboardingBehaviour.h"

auto SidewalkEntryPointsOnboardingBehaviour::CheckOnboarding() -> void {
  NotBuiltYet("SidewalkEntryPointsOnboardingBehaviour::CheckOnboarding");
}
auto SidewalkEntryPointsOnboardingBehaviour::HideOnboarding() -> void {
  NotBuiltYet("SidewalkEntryPointsOnboardingBehaviour::HideOnboarding");
}
auto SidewalkEntryPointsOnboardingBehaviour::SetAsDoNotShowAgain(EntryPointType /*entryPoint*/) -> void {
  NotBuiltYet("SidewalkEntryPointsOnboardingBehaviour::SetAsDoNotShowAgain");
}
