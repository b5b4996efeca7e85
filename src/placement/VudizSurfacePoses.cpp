/*
 * Fits a character's limbs and drawing order to the surface it is on. Pose() picks the sides to
 * hide and raise, swaps them if the surface is mirrored, and hands them to HideLegs(), RaiseArms()
 * and UpdateSortOverrides(); Unpose() calls the same three with None to undo it. HideLegs() and
 * UpdateSortOverrides() handle both sides in one call, so posing again after a flip also releases
 * the side used before.
 */
#include "characters/Character.h"
#include "characters/CharacterPartHelper.h"
#include "characters/ClothingSpot.h"
#include "characters/HairSpot.h"
#include "characters/Hand.h"
#include "objects/OverrideSortBehaviour.h"
#include "placement/VudizSurface.h"

namespace {

void SortUnder(Ref<ComponentContainer> bodyPart, Ref<Node> sortParent) {
  if (!bodyPart) return;
  DepthSort& sorter = bodyPart->DepthSorting;
  sortParent ? sorter.AttachToOverrideSortParent(sortParent) : sorter.DetachOverrideSortParent();
}

// The walk begins at the node itself. It stops at the first negative x scale, or runs past the
// root to null, which gives false.
bool HasMirroredAncestor(Ref<Node> node) {
  while (node && node->LocalScale().x >= 0) node = node->Parent();
  return static_cast<bool>(node);
}

}  // namespace

Ref<Node> VudizSurface::GetOverrideSortTransform() const {
  // Null makes UpdateSortOverrides() detach instead of attach.
  return OverrideSortBehaviour ? OverrideSortBehaviour->transform() : nullptr;
}

void VudizSurface::PoseOnAttach(Ref<Character> character) {
  if (!HasTag(Tag::RaiseArmOnAttachToSurface) || ArmToRaise == DirectionX::None) return;
  const Ref<PlaysetObject> carrier = GetComponentInParent<PlaysetObject>();
  const DirectionX arm = FlippedIf(carrier && carrier->ScaleComponent.Mirrored, ArmToRaise);
  // Without a carrier the arms stay as they are, but the sorting below is still applied.
  if (carrier) RaiseArms(character, arm);
  UpdateSortOverrides(character, GetOverrideSortTransform(), arm);
}

void VudizSurface::PoseOnLanding(Ref<Character> character) { Pose(character, HasMirroredAncestor(transform())); }

void VudizSurface::OnMirroredOwner(bool mirrored) {
  OwnerPOIsMirrored = mirrored;
  if (attachedCharacter) Pose(attachedCharacter, mirrored);
}

void VudizSurface::Pose(Ref<Character> character, bool flipped) {
  if (LegToHide != DirectionX::None) HideLegs(character, FlippedIf(flipped, LegToHide));
  if (ArmToRaise == DirectionX::None) return;
  // With ArmToRaise at Left and a mirrored owner, the right arm is raised.
  RaiseArms(character, FlippedIf(flipped, ArmToRaise));
  UpdateSortOverrides(character, GetOverrideSortTransform(), FlippedIf(flipped, ArmToRaise));
}

void VudizSurface::Unpose(Ref<Character> character) {
  // Legs are shown again even where LegToHide is None; arms and sorting are touched only if posing
  // could have changed them.
  HideLegs(character, DirectionX::None);
  if (ArmToRaise == DirectionX::None) return;
  RaiseArms(character, DirectionX::None);
  UpdateSortOverrides(character, nullptr, DirectionX::None);
}

void VudizSurface::HideLegs(Ref<Character> character, DirectionX hidden) {
  for (DirectionX side : {DirectionX::Left, DirectionX::Right}) {
    character->CharacterPartHelper->TrySetLegRenderersEnabled(
        side, !IncludesSide(hidden, side), CharacterPartHelper::LegHidePurpose::ParentSurfaceHidesLegs);
  }
}

/// Lowers the others. An arm that holds something stays as it is.
void VudizSurface::RaiseArms(Ref<Character> character, DirectionX arm) {
  if (!character->HasArms || !character->HasVacantHand()) return;
  auto pose = [&](DirectionX side, Ref<Hand> hand, Ref<ArmAnimator> animator) {
    using State = ArmAnimator::ArmStateEnum;
    if (!hand->HoldingSomething()) animator->Animate(IncludesSide(arm, side) ? State::Holding : State::Straight);
  };
  pose(DirectionX::Left, character->LeftHand, character->LeftArmAnimator);
  pose(DirectionX::Right, character->RightHand, character->RightArmAnimator);
}

/// Sorts the arm of that side, and what hangs behind the character, under `sortParent`.
void VudizSurface::UpdateSortOverrides(Ref<Character> character, Ref<Node> sortParent, DirectionX side) {
  if (!character->HasArms) return;
  auto sortArm = [&](DirectionX handSide, Ref<Hand> hand) {
    const bool isOverridden = sortParent && side == handSide;
    hand->SetForceItemToSortBack(isOverridden);
    // The arm's component sits two levels above the hand.
    const Ref<Node> arm = hand->transform()->Parent()->Parent();
    SortUnder(arm->GetComponent<ComponentContainer>(), isOverridden ? sortParent : nullptr);
  };
  sortArm(DirectionX::Left, character->LeftHand);
  sortArm(DirectionX::Right, character->RightHand);
  // Hair and clothes at the back follow sortParent whatever the side, so a null parent releases
  // them.
  if (character->FrontHairSpot) SortUnder(character->FrontHairSpot->BackHair, sortParent);
  if (character->MyClothingSpot) SortUnder(character->MyClothingSpot->BackClothes, sortParent);
}
