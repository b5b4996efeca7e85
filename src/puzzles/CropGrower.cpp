// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "puzzles/CropGrower.h"

auto CropGrower::OnCreate() -> void { NotBuiltYet("CropGrower::OnCreate"); }
auto CropGrower::OnActivate() -> void { NotBuiltYet("CropGrower::OnActivate"); }
auto CropGrower::OnFirstFrame() -> void { NotBuiltYet("CropGrower::OnFirstFrame"); }
auto CropGrower::ManagedTick() -> void { NotBuiltYet("CropGrower::ManagedTick"); }
auto CropGrower::OnAppPause(bool /*paused*/) -> void { NotBuiltYet("CropGrower::OnAppPause"); }
auto CropGrower::OnDeactivate() -> void { NotBuiltYet("CropGrower::OnDeactivate"); }
auto CropGrower::OnDestroyed() -> void { NotBuiltYet("CropGrower::OnDestroyed"); }
auto CropGrower::SyncLoadStateWhenInstantiated() -> void { NotBuiltYet("CropGrower::SyncLoadStateWhenInstantiated"); }
auto CropGrower::ConstructSerializableObject() -> Shared<SerializableInternalCC> {
  NotBuiltYet("CropGrower::ConstructSerializableObject");
}
auto CropGrower::CanBeSeeded() const -> bool { NotBuiltYet("CropGrower::CanBeSeeded"); }
auto CropGrower::IsFullyGrown() const -> bool { NotBuiltYet("CropGrower::IsFullyGrown"); }
auto CropGrower::IsTransferableBetweenLocations(bool /*recurse*/) const -> bool {
  NotBuiltYet("CropGrower::IsTransferableBetweenLocations");
}
auto CropGrower::Touching(const VTouch& /*touch*/, bool /*inside*/) -> void { NotBuiltYet("CropGrower::Touching"); }
auto CropGrower::OnRelease(const VTouch& /*touch*/, bool /*inside*/) -> void { NotBuiltYet("CropGrower::OnRelease"); }
auto CropGrower::OnOpenedHole(bool /*silently*/, bool /*remotely*/) -> void { NotBuiltYet("CropGrower::OnOpenedHole"); }
auto CropGrower::OnClosedHole(bool /*silently*/, bool /*remotely*/) -> void { NotBuiltYet("CropGrower::OnClosedHole"); }
auto CropGrower::OnAddedSeed(Ref<ComponentContainer> /*object*/) -> void { NotBuiltYet("CropGrower::OnAddedSeed"); }
auto CropGrower::OnRemovedSeed(Ref<ComponentContainer> /*object*/) -> void { NotBuiltYet("CropGrower::OnRemovedSeed"); }
auto CropGrower::OnLandedInsideGrowContainer(Ref<PlaysetObject> /*object*/) -> void {
  NotBuiltYet("CropGrower::OnLandedInsideGrowContainer");
}
auto CropGrower::OnWatered() -> void { NotBuiltYet("CropGrower::OnWatered"); }
auto CropGrower::OnPluck(Ref<ComponentContainer> /*object*/) -> void { NotBuiltYet("CropGrower::OnPluck"); }
auto CropGrower::OnWillSaveVudiz(bool /*pauseSaving*/) -> void { NotBuiltYet("CropGrower::OnWillSaveVudiz"); }
auto CropGrower::CurrentCrop() const -> const Crop& { NotBuiltYet("CropGrower::CurrentCrop"); }
auto CropGrower::ChooseSize(const Crop& /*crop*/) -> int { NotBuiltYet("CropGrower::ChooseSize"); }
auto CropGrower::LoadNewCrop(bool /*withEffects*/, bool /*justCatchingUp*/) -> void {
  NotBuiltYet("CropGrower::LoadNewCrop");
}
auto CropGrower::_GrowOneStep(bool /*withEffects*/, bool /*justCatchingUp*/) -> Routine {
  NotBuiltYet("CropGrower::_GrowOneStep");
}
auto CropGrower::IsTimeForParticles() const -> bool { NotBuiltYet("CropGrower::IsTimeForParticles"); }
auto CropGrower::CorrectProduceTransforms(const Crop& /*crop*/) -> void {
  NotBuiltYet("CropGrower::CorrectProduceTransforms");
}
auto CropGrower::SpawnProduce(bool /*withEffects*/) -> void { NotBuiltYet("CropGrower::SpawnProduce"); }
auto CropGrower::LoadProduceTemplate(const KeloTemplateReference& /*reference*/) const -> Ref<Node> {
  NotBuiltYet("CropGrower::LoadProduceTemplate");
}
auto CropGrower::_DetachWaitDestroySeed() -> Routine { NotBuiltYet("CropGrower::_DetachWaitDestroySeed"); }
auto CropGrower::ClearCrop() -> void { NotBuiltYet("CropGrower::ClearCrop"); }
auto CropGrower::HideInvisibleProduce(const Crop& /*crop*/) const -> void {
  NotBuiltYet("CropGrower::HideInvisibleProduce");
}
auto CropGrower::RestoreCrop(const List<bool>& /*plucked*/) -> void { NotBuiltYet("CropGrower::RestoreCrop"); }
auto CropGrower::RestoreSize(const Crop& /*crop*/) -> void { NotBuiltYet("CropGrower::RestoreSize"); }
auto CropGrower::SerializableCropGrower::Clone(Record /*target*/) const -> Record {
  NotBuiltYet("CropGrower::SerializableCropGrower::Clone");
}
auto CropGrower::SerializableCropGrower::Save() -> void { NotBuiltYet("CropGrower::SerializableCropGrower::Save"); }
auto CropGrower::SerializableCropGrower::Load() -> void { NotBuiltYet("CropGrower::SerializableCropGrower::Load"); }
auto CropGrower::SerializableCropGrower::PostLoadAll() -> void {
  NotBuiltYet("CropGrower::SerializableCropGrower::PostLoadAll");
}
