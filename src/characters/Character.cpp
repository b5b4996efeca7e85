// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/Character.h"
#include "creator/AvatarFeatureSet.h"

auto Character::OnEditorValidate() -> void { NotBuiltYet("Character::OnEditorValidate"); }
auto Character::OnCreate() -> void { NotBuiltYet("Character::OnCreate"); }
auto Character::OnActivate() -> void { NotBuiltYet("Character::OnActivate"); }
auto Character::OnFirstFrame() -> void { NotBuiltYet("Character::OnFirstFrame"); }
auto Character::ManagedTick() -> void { NotBuiltYet("Character::ManagedTick"); }
auto Character::ManagedLateTick() -> void { NotBuiltYet("Character::ManagedLateTick"); }
auto Character::OnDeactivate() -> void { NotBuiltYet("Character::OnDeactivate"); }
auto Character::HasVacantHand() const -> bool { NotBuiltYet("Character::HasVacantHand"); }
auto Character::BothHandsVacant() const -> bool { NotBuiltYet("Character::BothHandsVacant"); }
auto Character::GetVacantHand() const -> Ref<Hand> { NotBuiltYet("Character::GetVacantHand"); }
auto Character::GetHead() const -> Ref<Node> { NotBuiltYet("Character::GetHead"); }
auto Character::IsTopLevelCharacter(Ref<Node> /*highestParent*/) const -> bool {
  NotBuiltYet("Character::IsTopLevelCharacter");
}
auto Character::CompareTo(const Character& /*other*/) const -> int { NotBuiltYet("Character::CompareTo"); }
auto Character::OnHold(const VTouch& /*touch*/, bool /*inside*/) -> void { NotBuiltYet("Character::OnHold"); }
auto Character::OnMove(const VTouch& /*touch*/, bool /*inside*/) -> void { NotBuiltYet("Character::OnMove"); }
auto Character::OnRelease(const VTouch& /*touch*/, bool /*inside*/) -> void { NotBuiltYet("Character::OnRelease"); }
auto Character::MiddleOnRelease(const VTouch& /*touch*/) -> bool { NotBuiltYet("Character::MiddleOnRelease"); }
auto Character::PublicOnHold(const VTouch& /*touch*/) -> void { NotBuiltYet("Character::PublicOnHold"); }
auto Character::PublicOnMove(const VTouch& /*touch*/) -> void { NotBuiltYet("Character::PublicOnMove"); }
auto Character::PublicOnRelease() -> void { NotBuiltYet("Character::PublicOnRelease"); }
auto Character::OverlapsWithVacantSitSurface(Ref<SurfaceCollider> /*seat*/) -> bool {
  NotBuiltYet("Character::OverlapsWithVacantSitSurface");
}
auto Character::SitReact(Ref<VudizSurface> /*surface*/, bool /*react*/) -> void { NotBuiltYet("Character::SitReact"); }
auto Character::GetSitPos(Ref<Collider> /*collider*/, Vec2 /*point*/, SurfaceCollider::SurfaceType /*type*/) -> Vec2 {
  NotBuiltYet("Character::GetSitPos");
}
auto Character::GetBedPos(Ref<Collider> /*collider*/, Vec2 /*point*/, DirectionX /*bedDirection*/) -> Vec2 {
  NotBuiltYet("Character::GetBedPos");
}
auto Character::GoToBed(DirectionX /*bedDirection*/) -> void { NotBuiltYet("Character::GoToBed"); }
auto Character::BedReact(DirectionX /*bedDirection*/, bool /*animateFace*/, bool /*rotate*/, bool /*animateArms*/,
                         bool /*playSoundAndParticles*/) -> void {
  NotBuiltYet("Character::BedReact");
}
auto Character::ResetStates() -> void { NotBuiltYet("Character::ResetStates"); }
auto Character::ResetLimbAnimationsAndItemsInThem() -> void {
  NotBuiltYet("Character::ResetLimbAnimationsAndItemsInThem");
}
auto Character::WakeUpRemotely() -> void { NotBuiltYet("Character::WakeUpRemotely"); }
auto Character::ForceWakeUp() -> void { NotBuiltYet("Character::ForceWakeUp"); }
auto Character::SetSleepBubble(bool /*shown*/) -> void { NotBuiltYet("Character::SetSleepBubble"); }
auto Character::SetArmAnimation() -> void { NotBuiltYet("Character::SetArmAnimation"); }
auto Character::SetLegAnimation() -> void { NotBuiltYet("Character::SetLegAnimation"); }
auto Character::ResetArmAndLegAnimations() -> void { NotBuiltYet("Character::ResetArmAndLegAnimations"); }
auto Character::HandsUp() -> void { NotBuiltYet("Character::HandsUp"); }
auto Character::HandsDown() -> void { NotBuiltYet("Character::HandsDown"); }
auto Character::FreezeAllLimbs() -> void { NotBuiltYet("Character::FreezeAllLimbs"); }
auto Character::UnFreezeAllLimbs() -> void { NotBuiltYet("Character::UnFreezeAllLimbs"); }
auto Character::OnAttachTo(Ref<ComponentContainer> /*newParent*/) -> void { NotBuiltYet("Character::OnAttachTo"); }
auto Character::OnDetachFrom(Ref<ComponentContainer> /*oldParent*/) -> void { NotBuiltYet("Character::OnDetachFrom"); }
auto Character::BeginSidewalkDrag() -> void { NotBuiltYet("Character::BeginSidewalkDrag"); }
auto Character::EndSidewalkDrag() -> void { NotBuiltYet("Character::EndSidewalkDrag"); }
auto Character::RemoveFromSidewalk(const VTouch& /*touch*/) -> void { NotBuiltYet("Character::RemoveFromSidewalk"); }
auto Character::PostAddToSidewalk() -> void { NotBuiltYet("Character::PostAddToSidewalk"); }
auto Character::ReturnToPool() -> void { NotBuiltYet("Character::ReturnToPool"); }
auto Character::DoPendingReleaseEvent() -> void { NotBuiltYet("Character::DoPendingReleaseEvent"); }
auto Character::ReplaceCharacter(const PooledCharacter& /*pooled*/) -> void {
  NotBuiltYet("Character::ReplaceCharacter");
}
auto Character::SetBodyShaderColor(Color /*color*/, SkinHelper::ColorTypeEnum /*type*/) -> void {
  NotBuiltYet("Character::SetBodyShaderColor");
}
auto Character::SetBodyShaderFloat(SkinHelper::ColorTypeEnum /*type*/, float /*value*/) -> void {
  NotBuiltYet("Character::SetBodyShaderFloat");
}
auto Character::TrySetUpBodySVGs() -> void { NotBuiltYet("Character::TrySetUpBodySVGs"); }
auto Character::UpdateSVGColors() -> void { NotBuiltYet("Character::UpdateSVGColors"); }
auto Character::SetupForStartMenu(bool /*swimming*/) -> void { NotBuiltYet("Character::SetupForStartMenu"); }
auto Character::TryStartInWater() -> Routine { NotBuiltYet("Character::TryStartInWater"); }
auto Character::PreventWrappingItem(Ref<Item> /*item*/) -> void { NotBuiltYet("Character::PreventWrappingItem"); }
auto Character::Arms() const -> List<Arm> { NotBuiltYet("Character::Arms"); }
auto Character::Limbs() const -> List<Ref<FollowLimb>> { NotBuiltYet("Character::Limbs"); }
auto Character::HeldItems() const -> List<Ref<Item>> { NotBuiltYet("Character::HeldItems"); }
auto Character::AnimateLegs(LegAnimator::LegStateEnum /*state*/, DirectionX /*bedDirection*/) -> void {
  NotBuiltYet("Character::AnimateLegs");
}
auto Character::SetArmRaised(const Arm& /*arm*/, bool /*raised*/) -> void { NotBuiltYet("Character::SetArmRaised"); }
auto Character::SeatKeepsArmRaised(Ref<Hand> /*hand*/) const -> bool { NotBuiltYet("Character::SeatKeepsArmRaised"); }
auto Character::OnHandRecieveItem(Ref<PlaysetObject> /*object*/, Ref<Hand> /*hand*/) -> void {
  NotBuiltYet("Character::OnHandRecieveItem");
}
auto Character::OnHandRemoveItem(Ref<PlaysetObject> /*object*/, Ref<Hand> /*hand*/) -> void {
  NotBuiltYet("Character::OnHandRemoveItem");
}
auto Character::AllowCarryingNextFrame() -> Routine { NotBuiltYet("Character::AllowCarryingNextFrame"); }
auto Character::Touching() -> void { NotBuiltYet("Character::Touching"); }
auto Character::BendLegsOverSeats() -> void { NotBuiltYet("Character::BendLegsOverSeats"); }
auto Character::CheckForBeepers() -> void { NotBuiltYet("Character::CheckForBeepers"); }
auto Character::UseToilet() -> void { NotBuiltYet("Character::UseToilet"); }
auto Character::TrySit() -> bool { NotBuiltYet("Character::TrySit"); }
auto Character::TryLieDown() -> bool { NotBuiltYet("Character::TryLieDown"); }
auto Character::PutArmsToSleep(DirectionX /*bedDirection*/) -> void { NotBuiltYet("Character::PutArmsToSleep"); }
auto Character::Snore() -> void { NotBuiltYet("Character::Snore"); }
auto Character::StopSleepEffects() -> void { NotBuiltYet("Character::StopSleepEffects"); }
auto Character::Bob() -> void { NotBuiltYet("Character::Bob"); }
