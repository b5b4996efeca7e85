// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "creator/CharacterCreatorSidewalkEntryPoint.h"

auto CharacterCreatorSidewalkEntryPoint::IsCreatorAvailable() -> bool {
  NotBuiltYet("CharacterCreatorSidewalkEntryPoint::IsCreatorAvailable");
}
auto CharacterCreatorSidewalkEntryPoint::Show(float /*delay*/) -> void {
  NotBuiltYet("CharacterCreatorSidewalkEntryPoint::Show");
}
auto CharacterCreatorSidewalkEntryPoint::Hide() -> void { NotBuiltYet("CharacterCreatorSidewalkEntryPoint::Hide"); }
auto CharacterCreatorSidewalkEntryPoint::OnButtonClicked() -> void {
  NotBuiltYet("CharacterCreatorSidewalkEntryPoint::OnButtonClicked");
}
auto CharacterCreatorSidewalkEntryPoint::OnCreate() -> void {
  NotBuiltYet("CharacterCreatorSidewalkEntryPoint::OnCreate");
}
auto CharacterCreatorSidewalkEntryPoint::PopIn(float /*delay*/) -> Routine {
  NotBuiltYet("CharacterCreatorSidewalkEntryPoint::PopIn");
}
auto CharacterCreatorSidewalkEntryPoint::LoadLevel() -> Routine {
  NotBuiltYet("CharacterCreatorSidewalkEntryPoint::LoadLevel");
}
auto CharacterCreatorSidewalkEntryPoint::StopAnimating() -> void {
  NotBuiltYet("CharacterCreatorSidewalkEntryPoint::StopAnimating");
}
