// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "behaviours/BobBehaviour.h"

auto BobBehaviour::ShouldBob() -> bool { NotBuiltYet("BobBehaviour::ShouldBob"); }
auto BobBehaviour::OnEditorValidate() -> void { NotBuiltYet("BobBehaviour::OnEditorValidate"); }
auto BobBehaviour::IsSwitchedOn() const -> bool { NotBuiltYet("BobBehaviour::IsSwitchedOn"); }
