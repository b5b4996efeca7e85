/*
 * Turns an arm state into a drawing and, for sleep, into a frozen limb angle and a local position
 * mirrored to suit the bed. The state and bed direction are stored last, so that Refresh can
 * replay them.
 */
#include "characters/ArmAnimator.h"

#include "characters/FollowLimb.h"
#include "frame/CSTransform.h"

DESCRIBE(ArmAnimator, LimbAnimator, SleepPosition, ArmState);
DESCRIBE_ENUM(ArmAnimator::ArmStateEnum, Straight, Holding, Sleeping);

namespace {

/// Degrees, for a bed whose head is on the left.
constexpr float kArmSleepAngle = -116;
constexpr int kArmSleepingFrame = 1;

}  // namespace

void ArmAnimator::Animate(ArmStateEnum state, DirectionX bedDirection) {
  Ref<FollowLimb> limb = GetFollowLimb();
  if (state == ArmStateEnum::Sleeping) {
    if (bedDirection == DirectionX::None) {
      Log::Warning("Something set ArmAnimator to Sleep without specifying the beds direction! Defaulting to Left.");
    }
    // None is treated as a head on the left: the angle is -116 and x is unchanged, where Right
    // gives 116 and a negated x.
    const bool headOnRight = bedDirection == DirectionX::Right;
    if (limb) limb->FreezeAtAngle(headOnRight ? -kArmSleepAngle : kArmSleepAngle);
    CSTransform::SetLocalX(transform(), headOnRight ? -SleepPosition.x : SleepPosition.x);
    CSTransform::SetLocalY(transform(), SleepPosition.y);
    // Sleeping casts to 2, so its frame is named; Straight and Holding cast to frames 0 and 1.
    ShowFrame(kArmSleepingFrame);
  } else {
    if (limb) limb->UnFreeze();
    if (!limb || !limb->GetHandsUp()) ShowFrame(static_cast<int>(state));  // A raised arm keeps its drawing.
  }
  ArmState = state;
  bedDirection_ = bedDirection;
}
