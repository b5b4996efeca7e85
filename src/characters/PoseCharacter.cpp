// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/PoseCharacter.h"

auto PoseCharacter::OnActivate() -> void { NotBuiltYet("PoseCharacter::OnActivate"); }
auto PoseCharacter::OnDeactivate() -> void { NotBuiltYet("PoseCharacter::OnDeactivate"); }
auto PoseCharacter::DoPose(Ref<ComponentContainer> /*object*/) -> void { NotBuiltYet("PoseCharacter::DoPose"); }
