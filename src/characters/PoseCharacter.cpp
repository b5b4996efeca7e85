/*
 * While active, listens for objects attached to the surface on its node, and poses the right leg
 * of those that are characters. Without a surface it does nothing.
 */
#include "characters/PoseCharacter.h"

#include "characters/Character.h"
#include "characters/FollowLimb.h"
#include "placement/VudizSurface.h"

DESCRIBE(PoseCharacter, Behaviour);

namespace {

constexpr float kPoseRaisedLegAngle = -45;  ///< Degrees.

}  // namespace

void PoseCharacter::OnActivate() {
  if (auto surface = GetComponent<VudizSurface>()) surface->DepthSorting.OnAttachPost.Add(this, &PoseCharacter::DoPose);
}

void PoseCharacter::OnDeactivate() {
  if (auto surface = GetComponent<VudizSurface>())
    surface->DepthSorting.OnAttachPost.Remove(this, &PoseCharacter::DoPose);
}

void PoseCharacter::DoPose(Ref<ComponentContainer> object) {
  auto character = object.As<Character>();
  if (!character || !character->HasLegs || !character->RightLegAnimator) return;
  if (character->GetAge() == AgeSetting::Adult) {
    // Adults take the whole sitting pose, with its position and bent frame.
    character->RightLegAnimator->Animate(LegAnimator::LegStateEnum::Sitting);
  } else if (Ref<FollowLimb> limb = character->RightLegAnimator->GetFollowLimb()) {
    // Animate isn't called for other ages, so LegState keeps its earlier value.
    limb->HoldAngle(kPoseRaisedLegAngle);
  }
}
