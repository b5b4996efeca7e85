// Partly built: the bodies that throw are not written yet, and until then some fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "creator/SideWalkCharacterFloor.h"

auto CharacterSilhouette::OnActivate() -> void { NotBuiltYet("CharacterSilhouette::OnActivate"); }
auto CharacterSilhouette::OnDeactivate() -> void { NotBuiltYet("CharacterSilhouette::OnDeactivate"); }
auto CharacterSilhouette::ManagedTick() -> void { NotBuiltYet("CharacterSilhouette::ManagedTick"); }
auto SideWalkCharacterFloor::OnCreate() -> void { NotBuiltYet("SideWalkCharacterFloor::OnCreate"); }
auto SideWalkCharacterFloor::OnFirstFrame() -> void { NotBuiltYet("SideWalkCharacterFloor::OnFirstFrame"); }
auto SideWalkCharacterFloor::AddSidewalkObjAndFillPosition(Ref<SidewalkObj> /*object*/, bool /*manuallyDropped*/)
    -> void {
  NotBuiltYet("SideWalkCharacterFloor::AddSidewalkObjAndFillPosition");
}
auto SideWalkCharacterFloor::PostAdd(Ref<SidewalkObj> /*object*/, bool /*updateSilhouettePositions*/) -> void {
  NotBuiltYet("SideWalkCharacterFloor::PostAdd");
}
auto SideWalkCharacterFloor::RemoveSidewalkObj(Ref<SidewalkObj> /*object*/) -> void {
  NotBuiltYet("SideWalkCharacterFloor::RemoveSidewalkObj");
}
auto SideWalkCharacterFloor::ReorganizeSidewalkObjs() -> void {
  NotBuiltYet("SideWalkCharacterFloor::ReorganizeSidewalkObjs");
}
auto SideWalkCharacterFloor::MakeSidewalkObjsWalk(Ref<SidewalkObj> /*excludeObj*/) -> void {
  NotBuiltYet("SideWalkCharacterFloor::MakeSidewalkObjsWalk");
}
auto SideWalkCharacterFloor::OffsetSidewalkObjs(float /*offset*/) -> void {
  NotBuiltYet("SideWalkCharacterFloor::OffsetSidewalkObjs");
}
auto SideWalkCharacterFloor::MoveSidewalkObjsOutOfSight() -> void {
  NotBuiltYet("SideWalkCharacterFloor::MoveSidewalkObjsOutOfSight");
}
auto SideWalkCharacterFloor::OnOpenSidewalk() -> void { NotBuiltYet("SideWalkCharacterFloor::OnOpenSidewalk"); }
auto SideWalkCharacterFloor::OnCloseSidewalk() -> void { NotBuiltYet("SideWalkCharacterFloor::OnCloseSidewalk"); }
auto SideWalkCharacterFloor::EnterSideWalk() -> void { NotBuiltYet("SideWalkCharacterFloor::EnterSideWalk"); }
auto SideWalkCharacterFloor::LeaveSideWalkPositionBased() -> void {
  NotBuiltYet("SideWalkCharacterFloor::LeaveSideWalkPositionBased");
}
auto SideWalkCharacterFloor::LeaveSideWalkIndexBased() -> void {
  NotBuiltYet("SideWalkCharacterFloor::LeaveSideWalkIndexBased");
}
auto SideWalkCharacterFloor::GetLeftEdgePosition(float /*extraWidthRight*/, float /*yPos*/) -> Vec2 {
  NotBuiltYet("SideWalkCharacterFloor::GetLeftEdgePosition");
}
auto SideWalkCharacterFloor::GetRightEdgePosition(float /*extraWidthLeft*/, float /*yPos*/) -> Vec2 {
  NotBuiltYet("SideWalkCharacterFloor::GetRightEdgePosition");
}
auto SideWalkCharacterFloor::EnableSomeChildEffects() -> void {
  NotBuiltYet("SideWalkCharacterFloor::EnableSomeChildEffects");
}
auto SideWalkCharacterFloor::DisableChildEffects() -> void {
  NotBuiltYet("SideWalkCharacterFloor::DisableChildEffects");
}
auto SideWalkCharacterFloor::PopulateSilhouettes() -> Routine {
  NotBuiltYet("SideWalkCharacterFloor::PopulateSilhouettes");
}
auto SideWalkCharacterFloor::PoolAllSilhouettes() -> void { NotBuiltYet("SideWalkCharacterFloor::PoolAllSilhouettes"); }
auto SideWalkCharacterFloor::DisableChildEffectsNextFrame() -> Routine {
  NotBuiltYet("SideWalkCharacterFloor::DisableChildEffectsNextFrame");
}
auto SideWalkCharacterFloor::RefillEmptyRow() -> void { NotBuiltYet("SideWalkCharacterFloor::RefillEmptyRow"); }
auto SideWalkCharacterFloor::ExitX(Ref<Node> /*exit*/) -> float { NotBuiltYet("SideWalkCharacterFloor::ExitX"); }
auto SideWalkCharacterFloor::SendToEdge(Ref<SidewalkObj> /*object*/, bool /*left*/) -> void {
  NotBuiltYet("SideWalkCharacterFloor::SendToEdge");
}
auto SideWalkCharacterFloor::PlayFootsteps(int /*firstOnTheRight*/, Ref<SoundClip> /*clip*/, float /*maxDistance*/)
    -> void {
  NotBuiltYet("SideWalkCharacterFloor::PlayFootsteps");
}
auto SideWalkCharacterFloor::CreateNewSilhouettePools() -> void {
  NotBuiltYet("SideWalkCharacterFloor::CreateNewSilhouettePools");
}
auto SideWalkCharacterFloor::KindOfSlot(int /*slot*/) -> SilhouetteKind {
  NotBuiltYet("SideWalkCharacterFloor::KindOfSlot");
}
auto SideWalkCharacterFloor::FindAvailableSilhouetteFromPool(const Silhouettes& /*pool*/) -> Ref<CharacterSilhouette> {
  NotBuiltYet("SideWalkCharacterFloor::FindAvailableSilhouetteFromPool");
}
auto SideWalkCharacterFloor::PlaceSilhouettes(Silhouettes& /*placed*/, int /*firstSlot*/, int /*direction*/,
                                              float /*edgeX*/) -> void {
  NotBuiltYet("SideWalkCharacterFloor::PlaceSilhouettes");
}
auto SideWalkCharacterFloor::MoveSilhouettesInward(float /*distance*/) -> void {
  NotBuiltYet("SideWalkCharacterFloor::MoveSilhouettesInward");
}

Ref<SideWalkCharacterFloor> SideWalkCharacterFloor::Instance() { return instance_; }
