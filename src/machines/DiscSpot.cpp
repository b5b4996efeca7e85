// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "machines/DiscSpot.h"

auto DiscSpot::OnCreate() -> void { NotBuiltYet("DiscSpot::OnCreate"); }
auto DiscSpot::OnActivate() -> void { NotBuiltYet("DiscSpot::OnActivate"); }
auto DiscSpot::OnFirstFrame() -> void { NotBuiltYet("DiscSpot::OnFirstFrame"); }
auto DiscSpot::ManagedTick() -> void { NotBuiltYet("DiscSpot::ManagedTick"); }
auto DiscSpot::OnDeactivate() -> void { NotBuiltYet("DiscSpot::OnDeactivate"); }
auto DiscSpot::SyncLoadStateWhenInstantiated() -> void { NotBuiltYet("DiscSpot::SyncLoadStateWhenInstantiated"); }
auto DiscSpot::ConstructSerializableObject() -> Shared<SerializableInternalCC> {
  NotBuiltYet("DiscSpot::ConstructSerializableObject");
}
auto DiscSpot::ReceiveDvd(Ref<ComponentContainer> /*newObject*/) -> void { NotBuiltYet("DiscSpot::ReceiveDvd"); }
auto DiscSpot::LoseDisc(Ref<ComponentContainer> /*object*/) -> void { NotBuiltYet("DiscSpot::LoseDisc"); }
auto DiscSpot::OnTurnedOn(bool /*silently*/, bool /*remotely*/) -> void { NotBuiltYet("DiscSpot::OnTurnedOn"); }
auto DiscSpot::OnTurnedOff(bool /*silently*/, bool /*remotely*/) -> void { NotBuiltYet("DiscSpot::OnTurnedOff"); }
auto DiscSpot::SwitchState(const VTouch& /*touch*/, bool /*inside*/) -> void { NotBuiltYet("DiscSpot::SwitchState"); }
auto DiscSpot::Eject() -> void { NotBuiltYet("DiscSpot::Eject"); }
auto DiscSpot::SetDiscShown(bool /*shown*/) -> void { NotBuiltYet("DiscSpot::SetDiscShown"); }
auto DiscSpot::PlayContainedDisc() -> void { NotBuiltYet("DiscSpot::PlayContainedDisc"); }
auto DiscSpot::SerializableDiscSpot::Clone(Record /*target*/) const -> Record {
  NotBuiltYet("DiscSpot::SerializableDiscSpot::Clone");
}
auto DiscSpot::SerializableDiscSpot::Save() -> void { NotBuiltYet("DiscSpot::SerializableDiscSpot::Save"); }
auto DiscSpot::SerializableDiscSpot::Load() -> void { NotBuiltYet("DiscSpot::SerializableDiscSpot::Load"); }
