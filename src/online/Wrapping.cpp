// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "online/Wrapping.h"

auto Wrapping::OnCreate(Ref<ComponentContainer> /*container*/) -> void { NotBuiltYet("Wrapping::OnCreate"); }
auto Wrapping::Tick() -> void { NotBuiltYet("Wrapping::Tick"); }
auto Wrapping::SetContainedItem(Ref<Node> /*item*/) -> void { NotBuiltYet("Wrapping::SetContainedItem"); }
auto Wrapping::UnWrap() -> bool { NotBuiltYet("Wrapping::UnWrap"); }
auto Wrapping::PlayWrapEffects() const -> void { NotBuiltYet("Wrapping::PlayWrapEffects"); }
auto Wrapping::MayLeaveTrash() const -> bool { NotBuiltYet("Wrapping::MayLeaveTrash"); }
auto Wrapping::DestroyContainers() -> void { NotBuiltYet("Wrapping::DestroyContainers"); }
auto Wrapping::Release(Ref<Item> /*item*/, Ref<Node> /*parent*/) -> void { NotBuiltYet("Wrapping::Release"); }
auto Wrapping::DropTrash() const -> void { NotBuiltYet("Wrapping::DropTrash"); }
