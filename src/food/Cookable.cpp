// Partly built: the bodies that throw are not written yet, and until then some fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "food/Cookable.h"

#include "objects/Item.h"
#include "persistence/Persist.h"

// Items save these parts with them, so saves are written and read already.
PERSIST(Cookable::SerializableCookable, void, SerializableCookable, CurCookState);

auto Cookable::Tick(float /*deltaTime*/) -> void { NotBuiltYet("Cookable::Tick"); }
auto Cookable::SetCookState(CookStates /*state*/, bool /*forceChange*/) -> void {
  NotBuiltYet("Cookable::SetCookState");
}
auto Cookable::ApplyColor() -> void { NotBuiltYet("Cookable::ApplyColor"); }
auto Cookable::OnAttachedTo(Ref<ComponentContainer> /*attachedTo*/) -> void { NotBuiltYet("Cookable::OnAttachedTo"); }

// What every item does with its cooking part, cookable or not.

void Cookable::OnCreate(Ref<ComponentContainer> container) {
  if (!Enabled) return;
  owner_ = container.As<Item>();
  KeloComponent::OnCreate(container);
}

void Cookable::OnActivate() {
  if (!Enabled || !owner_) return;
  NotBuiltYet("Cookable::OnActivate");
}

void Cookable::OnDeactivate() {
  if (!Enabled || !owner_) return;
  NotBuiltYet("Cookable::OnDeactivate");
}

void Cookable::OnFirstFrame() {
  if (!Enabled) return;
  NotBuiltYet("Cookable::OnFirstFrame");
}

void Cookable::OnMove() {
  if (!Enabled) return;
  NotBuiltYet("Cookable::OnMove");
}
