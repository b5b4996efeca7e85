// Partly built: the bodies that throw are not written yet, and until then some fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "online/Wrapping.h"

#include "objects/Item.h"

auto Wrapping::Tick() -> void { NotBuiltYet("Wrapping::Tick"); }
auto Wrapping::SetContainedItem(Ref<Node> /*item*/) -> void { NotBuiltYet("Wrapping::SetContainedItem"); }
auto Wrapping::PlayWrapEffects() const -> void { NotBuiltYet("Wrapping::PlayWrapEffects"); }
auto Wrapping::MayLeaveTrash() const -> bool { NotBuiltYet("Wrapping::MayLeaveTrash"); }
auto Wrapping::DestroyContainers() -> void { NotBuiltYet("Wrapping::DestroyContainers"); }
auto Wrapping::Release(Ref<Item> /*item*/, Ref<Node> /*parent*/) -> void { NotBuiltYet("Wrapping::Release"); }
auto Wrapping::DropTrash() const -> void { NotBuiltYet("Wrapping::DropTrash"); }

// What every item does with its wrapping part, wrapper or not.

void Wrapping::OnCreate(Ref<ComponentContainer> container) {
  if (!Enabled) return;
  owner_ = container.As<Item>();
  KeloComponent::OnCreate(container);
}

bool Wrapping::UnWrap() {
  if (!Enabled) return false;
  NotBuiltYet("Wrapping::UnWrap");
}
