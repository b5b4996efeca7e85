// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/SlimeMask.h"

auto SlimeMask::OnEditorValidate() -> void { NotBuiltYet("SlimeMask::OnEditorValidate"); }
auto SlimeMask::OnActivate() -> void { NotBuiltYet("SlimeMask::OnActivate"); }
auto SlimeMask::OnDeactivate() -> void { NotBuiltYet("SlimeMask::OnDeactivate"); }
auto SlimeMask::Tick() -> void { NotBuiltYet("SlimeMask::Tick"); }
auto SlimeMask::OnAttachToAnything(Ref<ComponentContainer> /*newParent*/) -> void {
  NotBuiltYet("SlimeMask::OnAttachToAnything");
}
auto SlimeMask::OnDetachFromAnything(Ref<ComponentContainer> /*oldParent*/) -> void {
  NotBuiltYet("SlimeMask::OnDetachFromAnything");
}
auto SlimeMask::WaitWhileMaskIsMovingToFace() -> Routine { NotBuiltYet("SlimeMask::WaitWhileMaskIsMovingToFace"); }
auto SlimeMask::PostMoveToMaskSpot() -> void { NotBuiltYet("SlimeMask::PostMoveToMaskSpot"); }
auto SlimeMask::StopWatchingHands() -> void { NotBuiltYet("SlimeMask::StopWatchingHands"); }
auto SlimeMask::OnCharacterHeldObject(Ref<PlaysetObject> /*object*/, Ref<Hand> /*hand*/) -> void {
  NotBuiltYet("SlimeMask::OnCharacterHeldObject");
}
auto SlimeMask::WrapObjectWithDelay(Ref<Item> /*object*/, KeloTemplateReference /*wrapping*/, float /*delay*/)
    -> Routine {
  NotBuiltYet("SlimeMask::WrapObjectWithDelay");
}
auto SlimeMask::SpawnParticlesAndAttach(Ref<Node> /*effect*/, Ref<Node> /*attachTo*/) const -> void {
  NotBuiltYet("SlimeMask::SpawnParticlesAndAttach");
}
