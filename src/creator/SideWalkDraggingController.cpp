// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "creator/SideWalkDraggingController.h"

auto SideWalkDraggingController::OnCreate() -> void { NotBuiltYet("SideWalkDraggingController::OnCreate"); }
auto SideWalkDraggingController::OnActivate() -> void { NotBuiltYet("SideWalkDraggingController::OnActivate"); }
auto SideWalkDraggingController::OnFirstFrame() -> void { NotBuiltYet("SideWalkDraggingController::OnFirstFrame"); }
auto SideWalkDraggingController::ManagedTick() -> void { NotBuiltYet("SideWalkDraggingController::ManagedTick"); }
auto SideWalkDraggingController::OnDeactivate() -> void { NotBuiltYet("SideWalkDraggingController::OnDeactivate"); }
auto SideWalkDraggingController::OnDestroyed() -> void { NotBuiltYet("SideWalkDraggingController::OnDestroyed"); }
auto SideWalkDraggingController::IsTouchBusy() const -> bool { NotBuiltYet("SideWalkDraggingController::IsTouchBusy"); }
auto SideWalkDraggingController::IsDraggingSidewalk() const -> bool {
  NotBuiltYet("SideWalkDraggingController::IsDraggingSidewalk");
}
auto SideWalkDraggingController::OnOpenSidewalk() -> void { NotBuiltYet("SideWalkDraggingController::OnOpenSidewalk"); }
auto SideWalkDraggingController::OnCloseSidewalk() -> void {
  NotBuiltYet("SideWalkDraggingController::OnCloseSidewalk");
}
auto SideWalkDraggingController::UpdateMinAndMaxPositions() -> void {
  NotBuiltYet("SideWalkDraggingController::UpdateMinAndMaxPositions");
}
auto SideWalkDraggingController::UpdateWrapping() -> bool { NotBuiltYet("SideWalkDraggingController::UpdateWrapping"); }
auto SideWalkDraggingController::OnRelease(const VTouch& /*touch*/, bool /*inside*/) -> void {
  NotBuiltYet("SideWalkDraggingController::OnRelease");
}
auto SideWalkDraggingController::DragInNewChunk(bool /*goingRight*/) -> void {
  NotBuiltYet("SideWalkDraggingController::DragInNewChunk");
}
auto SideWalkDraggingController::PlaySpawnParticles(Ref<ParticleSystem> /*effect*/, Vec3 /*position*/) -> void {
  NotBuiltYet("SideWalkDraggingController::PlaySpawnParticles");
}
auto SideWalkDraggingController::LayTiles() -> Routine { NotBuiltYet("SideWalkDraggingController::LayTiles"); }
auto SideWalkDraggingController::OnPick(const VTouch& /*touch*/, bool /*inside*/) -> void {
  NotBuiltYet("SideWalkDraggingController::OnPick");
}
auto SideWalkDraggingController::OnMove(const VTouch& /*touch*/, bool /*inside*/) -> void {
  NotBuiltYet("SideWalkDraggingController::OnMove");
}
auto SideWalkDraggingController::MoveWithRow(float /*x*/) -> void {
  NotBuiltYet("SideWalkDraggingController::MoveWithRow");
}
auto SideWalkDraggingController::GlideTo(float /*x*/) -> void { NotBuiltYet("SideWalkDraggingController::GlideTo"); }
auto SideWalkDraggingController::Glide() -> void { NotBuiltYet("SideWalkDraggingController::Glide"); }
auto SideWalkDraggingController::Clamp() -> void { NotBuiltYet("SideWalkDraggingController::Clamp"); }
auto SideWalkDraggingController::ChunkSwitchUpdate() -> void {
  NotBuiltYet("SideWalkDraggingController::ChunkSwitchUpdate");
}
auto SideWalkDraggingController::FinishChunkSwitch(List<Ref<CharacterSilhouette>> /*silhouettes*/) -> void {
  NotBuiltYet("SideWalkDraggingController::FinishChunkSwitch");
}
