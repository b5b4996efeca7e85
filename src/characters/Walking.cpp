// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/Walking.h"

auto Walking::OnFirstFrame(Ref<PlaysetObject> /*owner*/) -> void { NotBuiltYet("Walking::OnFirstFrame"); }
auto Walking::Tick(float /*deltaTime*/) -> void { NotBuiltYet("Walking::Tick"); }
auto Walking::UpdateWalk(float /*deltaTime*/) -> void { NotBuiltYet("Walking::UpdateWalk"); }
auto Walking::Arrive() -> void { NotBuiltYet("Walking::Arrive"); }
auto Walking::EaseTilt(float /*deltaTime*/) -> void { NotBuiltYet("Walking::EaseTilt"); }
