/*
 * Picks a target angle for the limb in each tick, eases the local rotation towards it, and moves
 * the limb so that it turns about its pivot and not about its own origin. RecalibratePivots
 * records the rest pose that all this is measured from, and OnCreate calls it first.
 * ChooseTargetAngle aims at TargetItem or lets TrailBehind turn the body's movement into an angle,
 * then raises or clamps the result. The freezing calls write the target angle themselves, and Tick
 * goes on easing towards it.
 */
#include "characters/FollowLimb.h"

#include "characters/Hand.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "startscreen/parade/ParadeDraw.h"

DESCRIBE(FollowLimb, Behaviour, PivotTransform, CharacterBaseTransform, ReturnToStartRotationWeight,
         MaxCWAngleDeviation, MaxACWAngleDeviation, IsOnStartMenu);

namespace {

constexpr Vec2 kLimbUp{0, 1};
constexpr float kLimbAngleTolerance = 0.1f;  ///< Degrees.
/// A limb that may turn further than this towards larger angles is a right arm.
constexpr float kRightArmMaxAngle = 150;
/// A target is looked at only halfway, from the start angle.
constexpr float kLimbTargetBlend = 0.5f;
// On the start screen, the parading limbs swing by more and at their own pace.
constexpr float kParadeSwingMin = 3, kParadeSwingMax = 6;
constexpr float kParadeLerpMin = 2.5f, kParadeLerpMax = 4;

/// Degrees from up, towards the left: a limb hanging down in the direction of `v` has this angle.
float LimbAngleFromUp(Vec2 v) {
  // The angle between two vectors has no sign, so the side supplies it: {1, 0} gives -90 and {-1,
  // 0} gives 90.
  const float angle = Angle(kLimbUp, v);
  return v.x > 0 ? -angle : angle;
}

Vec2 LimbRotatedAboutZ(Vec2 v, float degrees) {
  const float radians = glm::radians(degrees);
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec3 LimbPointInParent(Ref<Node> parent, Vec3 vudizPoint) {
  return parent ? parent->InverseTransformPoint(vudizPoint) : vudizPoint;
}

Vec3 LimbVectorInParent(Ref<Node> parent, Vec3 vudizVector) {
  return parent ? parent->InverseTransformVector(vudizVector) : vudizVector;
}

}  // namespace

void FollowLimb::OnCreate() {
  if (!PivotTransform) {
    Ref<Node> owner = transform()->Parent() ? transform()->Parent()->Parent() : nullptr;
    Log::Info("{}!!", owner ? owner->Name : NodeName());
  }
  if (!CharacterBaseTransform) Log::Error("Limb {} is missing it's characterBaseTransform reference!", NodeName());
  hand_ = GetComponentInChildren<Hand>(Search::IncludeInactive);
  RecalibratePivots();
}

void FollowLimb::OnActivate() {
  if (!hand_) return;
  hand_->OnRecieveObject.Add(this, &FollowLimb::OnHandHeldObject);
  hand_->OnRemoveObject.Add(this, &FollowLimb::OnHandDropObject);
}

void FollowLimb::OnDeactivate() {
  if (hand_) {
    hand_->OnRecieveObject.Remove(this, &FollowLimb::OnHandHeldObject);
    hand_->OnRemoveObject.Remove(this, &FollowLimb::OnHandDropObject);
  }
  leftArmUpAngleOverride_ = rightArmUpAngleOverride_ = 0;
}

void FollowLimb::OnFirstFrame() { previousRotation_ = LocalAngle(); }

void FollowLimb::RecalibratePivots() {
  if (!PivotTransform) return;  // Without a pivot it cannot swing, and keeps its pose.
  const Ref<Node> limb = transform();
  const Ref<Node> parent = limb->Parent();
  // The pivot takes the limb's depth first, so the offset between them has no z that the parent's
  // transform could turn into x or y.
  CSTransform::SetZ(PivotTransform, limb->Position().z);
  // Pivot and offset are kept in the parent's space, where they stay valid while the body moves.
  // The offset belongs to StartAngleLocal, and Tick turns it by the difference from that angle.
  localPivotPosition_ = XY(LimbPointInParent(parent, PivotTransform->Position()));
  localOffsetFromPivot_ = XY(LimbVectorInParent(parent, limb->Position() - PivotTransform->Position()));
  StartAngleLocal = LocalAngle();
  StartAngleVudiz = limb->EulerAngles().z;
  targetAngle_ = StartAngleLocal;
  startLocalPosition_ = XY(limb->LocalPosition());
  NoteBase();
  minAngle_ = StartAngleLocal - MaxACWAngleDeviation;
  maxAngle_ = StartAngleLocal + MaxCWAngleDeviation;
  previousRotation_ = LocalAngle();
}

void FollowLimb::FreezeAtOriginalRotation() {
  TargetItem = nullptr;
  frozen_ = true;
  MoveToOriginalRotation();
}

void FollowLimb::MoveToOriginalRotation(bool instantly) {
  if (instantly) {
    CSTransform::SetLocalEulerAngleZ(transform(), StartAngleLocal);
  } else {
    targetAngle_ = StartAngleLocal;
  }
  // The position goes back at once even when the rotation eases. A frozen limb without holdAngle_
  // is turned but not moved by Tick, so it ends in the rest pose.
  CSTransform::SetLocalXAndYVector(transform(), startLocalPosition_);
}

void FollowLimb::FreezeAtAngle(float angle) {
  frozen_ = true;
  targetAngle_ = angle;
}

void FollowLimb::HoldAngle(float angle) {
  // With frozen_ alone Tick would only turn the limb; holdAngle_ makes it work out the position
  // too.
  frozen_ = holdAngle_ = true;
  targetAngle_ = angle;
}

void FollowLimb::OnHandHeldObject(Ref<PlaysetObject> object, Ref<Hand> /*hand*/) {
  auto item = object.As<Item>();
  if (!item) return;
  handHasItemForbiddingMovement_ = item->Attachable.ForceLimbMovementFrozen;
  if (!handHasItemForbiddingMovement_) return;
  TargetItem = nullptr;
  frozen_ = true;
  MoveToOriginalRotation();
}

void FollowLimb::OnHandDropObject(Ref<PlaysetObject> /*object*/, Ref<Hand> /*hand*/) {
  // A freeze set by another caller outlasts the drop of an item that never forbade movement.
  if (handHasItemForbiddingMovement_) UnFreeze();
  handHasItemForbiddingMovement_ = false;
}

void FollowLimb::Tick() {
  if (!CharacterBaseTransform || !PivotTransform) return;
  // The stored position is local to the body's parent, so it cannot be compared with one measured
  // under another parent.
  if (CharacterBaseTransform->Parent() != previousBaseParent_) NoteBase();  // A new parent is no movement.
  const bool free = IsAllowedToMove();
  // A limb with a TargetItem goes on aiming at it even while frozen.
  if (free || TargetItem) ChooseTargetAngle();

  float r = LocalAngle();
  // Within the tolerance the rotation is left alone, so r stops changing and a free limb skips the
  // position step as well. At a lerpSpeed_ of 7, a frame of 0.02 seconds covers 0.14 of the
  // remaining angle.
  if (std::abs(DeltaAngle(r, targetAngle_)) > kLimbAngleTolerance) {
    CSTransform::SetLocalEulerAngleZ(transform(), LerpAngle(r, targetAngle_, Time::Delta() * lerpSpeed_));
    r = LocalAngle();
  }
  if ((free && r != previousRotation_) || holdAngle_) {
    // Example: with a start angle of 10 and r at 100 the offset turns by 90, so {0, -1} becomes
    // {1, 0}.
    CSTransform::SetLocalXAndYVector(
        transform(), localPivotPosition_ + LimbRotatedAboutZ(localOffsetFromPivot_, r - StartAngleLocal));
  }
  NoteBase();
  previousRotation_ = r;
}

void FollowLimb::ChooseTargetAngle() {
  const bool free = IsAllowedToMove();
  if (TargetItem) {
    // Taken from the item to the pivot, because a limb hanging straight down has angle 0. An item
    // to the right gives {-1, 0} and so 90, and from a start angle of 0 the limb turns to 45.
    const Vec2 towards = XY(PivotTransform->Position() - TargetItem->Position());
    targetAngle_ = LerpAngle(StartAngleLocal, LimbAngleFromUp(towards), kLimbTargetBlend);
  } else {
    TrailBehind(XY(CharacterBaseTransform->LocalPosition()) - previousBasePosition_);
  }
  if (!free) return;
  if (handsUp_ && !isFantasyCharacter_ && !TargetItem) {
    // The raised angle skips the clamp: a left arm has a maxAngle_ of at most 150 and could not
    // reach 245 otherwise.
    targetAngle_ = RaisedAngle();
  } else {
    targetAngle_ = Clamp(targetAngle_, minAngle_, maxAngle_);
  }
}

void FollowLimb::TrailBehind(Vec2 movement) {
  if (IsOnStartMenu) {
    const auto aside = ParadeDraw::Aside();
    movement = {0, movement.y * Random::Float(kParadeSwingMin, kParadeSwingMax)};
    lerpSpeed_ = Random::Float(kParadeLerpMin, kParadeLerpMax);
  }
  const bool moving = movement != Vec2{};
  const float angle = moving ? LimbAngleFromUp(movement) : targetAngle_;
  if (moving) targetAngle_ = angle;
  // The length of the movement sets the swing: with a start angle of 0 and a weight of 1, a step
  // of {-0.5, 0} has the angle 90 and gives 45. Without movement the share is 0, which sends the
  // limb back to its start angle.
  targetAngle_ = std::abs(StartAngleLocal - angle) > kLimbAngleTolerance
                     ? LerpAngle(StartAngleLocal, angle, Length(movement) / ReturnToStartRotationWeight)
                     : StartAngleLocal;
}

float FollowLimb::RaisedAngle() const {
  // The range tells the arms apart: from a start angle of 0, a MaxCWAngleDeviation of 180 makes it
  // a right arm and one of 90 a left arm.
  if (maxAngle_ > kRightArmMaxAngle)
    return rightArmUpAngleOverride_ > 0 ? rightArmUpAngleOverride_ : RIGHT_ARM_UP_ANGLE;
  return leftArmUpAngleOverride_ > 0 ? leftArmUpAngleOverride_ : LEFT_ARM_UP_ANGLE;
}

void FollowLimb::NoteBase() {
  if (!CharacterBaseTransform) return;
  previousBasePosition_ = XY(CharacterBaseTransform->LocalPosition());
  previousBaseParent_ = CharacterBaseTransform->Parent();
}
