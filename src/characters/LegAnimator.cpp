/*
 * Puts a leg into one of four poses by setting its node's local position, x scale and frame, and
 * by freezing or freeing the FollowLimb beside it. Animate is the way in: it stores the state and
 * bed direction, so that Refresh can replay them, and hands lying and skiing to helpers. Standing
 * and skiing are measured from originalPosition_, while sitting and sleeping use fixed local
 * coordinates. A change of drag direction moves the leg only while it is on skis.
 */
#include "characters/LegAnimator.h"

#include "characters/Character.h"
#include "characters/FollowLimb.h"
#include "frame/CSTransform.h"

DESCRIBE(LegAnimator, LimbAnimator, Leg, SittingX, SittingY, SleepingX, SleepingY);
DESCRIBE_ENUM(LegAnimator::LegStateEnum, Standing, Sitting, Sleeping, Skiing);
DESCRIBE_ENUM(LegAnimator::LegEnum, Right, Left);

namespace {

/// Degrees, for a bed whose head is on the left.
constexpr float kLegSleepAngle = 20;
constexpr int kLegStraightFrame = 0, kLegBentFrame = 1;

/// Where the feet go on skis. The leading foot takes the right leg's offsets.
struct SkiOffsets {
  float leadingX, leadingY, trailingY;
};
constexpr SkiOffsets kBabySkiOffsets{0.15f, -0.01f, 0.1f};
constexpr SkiOffsets kSkiOffsets{0.25f, -0.025f, 0.2f};

}  // namespace

void LegAnimator::OnCreate() {
  LimbAnimator::OnCreate();
  // Has to run before a pose moves the node, or the moved place would become the standing one.
  InitOriginalPositions();
}

void LegAnimator::CopyFrom(const LegAnimator& other) {
  SittingY = other.SittingY;
  SittingX = other.SittingX;
  SleepingX = other.SleepingX;
  SleepingY = other.SleepingY;
}

void LegAnimator::Animate(LegStateEnum state, DirectionX bedDirection) {
  LegState = state;
  bedDirection_ = bedDirection;
  // Lying and skiing can leave the leg mirrored, so the scale goes back to 1 before the next pose
  // is applied.
  CSTransform::SetLocalScaleX(transform(), 1);
  Ref<FollowLimb> limb = GetFollowLimb();
  switch (state) {
    case LegStateEnum::Standing:
      if (limb) limb->UnFreeze();
      CSTransform::SetLocalXAndYVector(transform(), originalPosition_);
      ShowFrame(kLegStraightFrame);
      break;
    case LegStateEnum::Sitting:
      if (limb) limb->FreezeAtOriginalRotation();
      // With kKeepX, x stays where the pose before left it.
      if (SittingX != kKeepX) CSTransform::SetLocalX(transform(), SittingX);
      CSTransform::SetLocalY(transform(), SittingY);
      ShowFrame(kLegBentFrame);
      break;
    case LegStateEnum::Sleeping:
      LieDown(bedDirection);
      ShowFrame(kLegBentFrame);
      break;
    case LegStateEnum::Skiing:
      if (limb) limb->FreezeAtOriginalRotation();
      // Starts out heading right; OnChangedDirection places the foot anew when the drag turns.
      PlaceOnSki(false);
      ShowFrame(kLegStraightFrame);
      break;
    default: ShowFrame(static_cast<int>(state));
  }
}

void LegAnimator::LieDown(DirectionX bedDirection) {
  if (bedDirection == DirectionX::None) {
    Log::Warning("Something set LegAnimator to Sleep without specifying the beds direction! Defaulting to Left.");
  }
  const bool headOnRight = bedDirection == DirectionX::Right;
  if (Ref<FollowLimb> limb = GetFollowLimb()) limb->FreezeAtAngle(headOnRight ? -kLegSleepAngle : kLegSleepAngle);
  CSTransform::SetLocalX(transform(), headOnRight ? -SleepingX : SleepingX);
  // With the head on the right, the right leg is mirrored, otherwise the left one. A direction of
  // None counts as head on the left.
  if (Leg == (headOnRight ? LegEnum::Right : LegEnum::Left)) CSTransform::SetLocalScaleX(transform(), -1);
  CSTransform::SetLocalY(transform(), SleepingY);
}

void LegAnimator::OnChangedDirection(Draggable::HorizontalDirection newDirection) {
  if (LegState != LegStateEnum::Skiing) return;
  PlaceOnSki(newDirection == Draggable::HorizontalDirection::Left);
}

void LegAnimator::PlaceOnSki(bool headingLeft) {
  const SkiOffsets& offsets = owner_ && owner_->IsBaby() ? kBabySkiOffsets : kSkiOffsets;
  const bool leads = Leg == (headingLeft ? LegEnum::Left : LegEnum::Right);
  // A turn comes here without the reset in Animate, so the scale may already be negative. Only its
  // size is kept, and the sign is set below.
  const float scaleX = std::abs(transform()->LocalScale().x);
  const Vec2 original = originalPosition_;
  if (leads) {
    CSTransform::SetLocalScaleX(transform(), -scaleX);
    // With the larger offsets and an original x of 0.1, a leading right foot goes to 0.35, and a
    // leading left foot to -0.15.
    const float x = headingLeft ? original.x - offsets.leadingX : original.x + offsets.leadingX;
    CSTransform::SetLocalXAndY(transform(), x, original.y + offsets.leadingY);
  } else {
    CSTransform::SetLocalScaleX(transform(), scaleX);
    CSTransform::SetLocalXAndY(transform(), original.x, original.y + offsets.trailingY);
  }
}

void LegAnimator::SubscribeToMirroring(Draggable& drag) {
  drag.OnChangedHorizontalDirection.Add(this, &LegAnimator::OnChangedDirection);
}

void LegAnimator::UnsubscribeToMirroring(Draggable& drag) {
  drag.OnChangedHorizontalDirection.Remove(this, &LegAnimator::OnChangedDirection);
}
