// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "food/Cookable.h"

#include "persistence/Persist.h"

// Items save these parts with them, so saves are written and read already.
PERSIST(Cookable::SerializableCookable, void, SerializableCookable, CurCookState);

auto Cookable::OnCreate(Ref<ComponentContainer> /*container*/) -> void { NotBuiltYet("Cookable::OnCreate"); }
auto Cookable::OnActivate() -> void { NotBuiltYet("Cookable::OnActivate"); }
auto Cookable::OnFirstFrame() -> void { NotBuiltYet("Cookable::OnFirstFrame"); }
auto Cookable::OnDeactivate() -> void { NotBuiltYet("Cookable::OnDeactivate"); }
auto Cookable::OnMove() -> void { NotBuiltYet("Cookable::OnMove"); }
auto Cookable::Tick(float /*deltaTime*/) -> void { NotBuiltYet("Cookable::Tick"); }
auto Cookable::SetCookState(CookStates /*state*/, bool /*forceChange*/) -> void {
  NotBuiltYet("Cookable::SetCookState");
}
auto Cookable::ApplyColor() -> void { NotBuiltYet("Cookable::ApplyColor"); }
auto Cookable::OnAttachedTo(Ref<ComponentContainer> /*attachedTo*/) -> void { NotBuiltYet("Cookable::OnAttachedTo"); }
