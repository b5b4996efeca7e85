// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/HaircutMachine.h"

auto HaircutMachine::OnCreate() -> void { NotBuiltYet("HaircutMachine::OnCreate"); }
auto HaircutMachine::OnActivate() -> void { NotBuiltYet("HaircutMachine::OnActivate"); }
auto HaircutMachine::OnFirstFrame() -> void { NotBuiltYet("HaircutMachine::OnFirstFrame"); }
auto HaircutMachine::ManagedTick() -> void { NotBuiltYet("HaircutMachine::ManagedTick"); }
auto HaircutMachine::OnDeactivate() -> void { NotBuiltYet("HaircutMachine::OnDeactivate"); }
auto HaircutMachine::ConstructSerializableObject() -> Shared<SerializableInternalCC> {
  NotBuiltYet("HaircutMachine::ConstructSerializableObject");
}
auto HaircutMachine::OnAttachedToChair(Ref<ComponentContainer> /*object*/) -> void {
  NotBuiltYet("HaircutMachine::OnAttachedToChair");
}
auto HaircutMachine::OnDetachedFromChair(Ref<ComponentContainer> /*object*/) -> void {
  NotBuiltYet("HaircutMachine::OnDetachedFromChair");
}
auto HaircutMachine::OnPick(const VTouch& /*touch*/, bool /*inside*/) -> void { NotBuiltYet("HaircutMachine::OnPick"); }
auto HaircutMachine::OnDomeDropped(const VTouch& /*touch*/, bool /*inside*/) -> void {
  NotBuiltYet("HaircutMachine::OnDomeDropped");
}
auto HaircutMachine::GiveHaircut(Ref<Character> /*customer*/) -> Routine { NotBuiltYet("HaircutMachine::GiveHaircut"); }
auto HaircutMachine::RaiseDome() -> Routine { NotBuiltYet("HaircutMachine::RaiseDome"); }
auto HaircutMachine::MoveDome(Vec2 /*target*/, int /*frame*/) -> Routine { NotBuiltYet("HaircutMachine::MoveDome"); }
auto HaircutMachine::SerializableHaircutMachine::Clone(Record /*target*/) const -> Record {
  NotBuiltYet("HaircutMachine::SerializableHaircutMachine::Clone");
}
auto HaircutMachine::SerializableHaircutMachine::Save() -> void {
  NotBuiltYet("HaircutMachine::SerializableHaircutMachine::Save");
}
auto HaircutMachine::SerializableHaircutMachine::Load() -> void {
  NotBuiltYet("HaircutMachine::SerializableHaircutMachine::Load");
}
