// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/HairDyer.h"

auto HairDyer::OnCreate(Ref<ComponentContainer> /*container*/) -> void { NotBuiltYet("HairDyer::OnCreate"); }
auto HairDyer::OnFirstFrame() -> void { NotBuiltYet("HairDyer::OnFirstFrame"); }
auto HairDyer::OnHold() -> void { NotBuiltYet("HairDyer::OnHold"); }
auto HairDyer::Tick(float /*deltaTime*/) -> void { NotBuiltYet("HairDyer::Tick"); }
auto HairDyer::OnDestroyed() -> void { NotBuiltYet("HairDyer::OnDestroyed"); }
auto HairDyer::Dye(Ref<HairSpot> /*hair*/) -> void { NotBuiltYet("HairDyer::Dye"); }
