/*
 * Puts a character into its postures: sitting, sleeping, waking, raising its arms, holding things
 * and standing on skis. GetSitPos and GetBedPos work out where the body goes, while SitReact and
 * BedReact change its limbs, face and sounds. What BedReact starts is ended by ResetStates and
 * ResetLimbAnimationsAndItemsInThem, which WakeUpRemotely runs together, so a new sleep effect
 * needs its counterpart in one of them. The pose of a limb follows from what the hands hold and
 * from the seat, bed or skis the character is on. Bodies may lack arms, legs, hands or spots, so
 * these are tested before use.
 */
#include "characters/Character.h"
#include "characters/CharacterPartHelper.h"
#include "characters/ClothingSpot.h"
#include "characters/FaceAnimator.h"
#include "characters/FollowLimb.h"
#include "characters/Hand.h"
#include "characters/HatSpot.h"
#include "characters/MaskSpot.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Item.h"
#include "placement/CollisionArea.h"
#include "placement/SceneBlocker.h"
#include "placement/VudizSurface.h"
#include "presentation/scenery/SceneObject.h"
#include "presentation/sound/AudioManager.h"
#include "puzzles/Pet.h"
#include "tappables/EffectObject.h"

namespace {

using ArmState = ArmAnimator::ArmStateEnum;
using LegState = LegAnimator::LegStateEnum;

constexpr const char* kToiletTag = "Toilet";
constexpr float kSeatJoyTime = 3;          ///< Seconds.
constexpr float kPetInArmsJoyTime = 1;     ///< Seconds.
constexpr float kLieDownQuietTime = 0.1f;  ///< Seconds after activation in which lying down makes no sound.
constexpr float kLyingAngle = 90;          ///< Degrees, for a bed whose head is on the left.
constexpr float kSnoreVolume = 0.1f;
constexpr float kSnoreDistance = 30;
constexpr float kSleepBubbleChance = 0.1f;

// An empty reference counts as untagged, so callers can pass a hand's current object without a
// test of their own.
bool IsTaggedObject(Ref<PlaysetObject> object, Tag tag) { return object && object->HasTag(tag); }

/// Whether anything below the hand is tagged so.
bool HandHoldsTagged(Ref<Hand> hand, Tag tag) {
  if (!hand) return false;
  // Looks at the nodes directly under the hand and not at its current object, so the answer
  // depends on what is still attached there.
  for (Ref<Node> child : hand->transform()->Children()) {
    auto container = child->GetComponent<ComponentContainer>();
    if (container && container->HasTag(tag)) return true;
  }
  return false;
}

ArmState ArmPoseFor(Ref<PlaysetObject> held) {
  // With nothing held the answer is Holding, since an empty reference has no tag.
  return IsTaggedObject(held, Tag::NoArmAnimate) ? ArmState::Straight : ArmState::Holding;
}

}  // namespace

// Seats and beds.

bool Character::OverlapsWithVacantSitSurface(Ref<SurfaceCollider> seat) {
  Ref<CollisionArea> area = seat->OverlapDetectionArea;
  // The areas must touch, and a character in water cannot sit down at all. The surface itself has
  // the next say, through IsAllowedToAttach.
  if (!area || !SitDetectionArea || !SitDetectionArea->Touches(area) || IsInWater()) return false;
  Ref<VudizSurface> surface = seat->GetVudizSurface();
  if (!surface || !surface->IsAllowedToAttach(this)) return false;
  Ref<Node> seatNode = seat->GetCollider2D() ? seat->GetCollider2D()->transform() : seat->MyTransform;
  // Blockers are looked for at the depth of the seat, not of the character, because that is where
  // it would end up. A character without a ground box skips this test.
  if (GroundBox() && SceneBlocker::DoesOverlapWithSceneBlockers(GroundBox(), seatNode->Position().z, transform())) {
    return false;
  }
  // A seat that is being carried about, or sinking, is nobody's.
  Ref<ComponentContainer> base = seat->Owner ? seat->Owner->GetBaseObject() : nullptr;
  auto object = base.As<PlaysetObject>();
  // A seat with no playset object behind it is free. Otherwise nobody may be touching the object,
  // and if it is in water it has to be floating.
  return !object || (!object->IsBeingTouched() && (!object->IsInWater() || object->isCurrentlyFloatingOnWater));
}

void Character::SitReact(Ref<VudizSurface> surface, bool react) {
  if (surface->transform()->Tag == kToiletTag) {
    // The toilet's switch is a flush that stays in place, or a lid that opens at a tap: either is a tappable.
    const TappableObject* flush = nullptr;
    for (Ref<ComponentContainer> object : surface->GetComponentsInChildren<ComponentContainer>()) {
      const TappableObject* tappable = nullptr;
      if (auto scenery = object.As<SceneObject>()) tappable = &scenery->Tappable;
      if (auto effect = object.As<EffectObject>()) tappable = &effect->Tappable;
      // If several tappables are enabled, the last one found decides.
      if (tappable && tappable->Enabled) flush = tappable;
    }
    // The mark is set when there is no enabled tappable or when it is off. Otherwise it keeps its
    // value; this method does not clear it, but ResetStates does.
    if (!flush || flush->State == TappableObject::StateEnum::Off) SittingOnToilet = true;
  }
  AnimateLegs(LegState::Sitting);
  // The flag governs the face alone; the legs sit down either way.
  if (react && FaceAnimator) FaceAnimator->SetExpressionTemporarily(CharacterExpression::Happy, kSeatJoyTime);
}

Vec2 Character::GetSitPos(Ref<Collider> collider, Vec2 point, SurfaceCollider::SurfaceType type) {
  if (!SitDetectionArea) return SidewalkObj::GetSitPos(collider, point, type);
  // The top of the sit area rests on the seat.
  const float offset = transform()->Position().y - SitDetectionArea->GetTopVudizPoint().y;
  const Bounds bounds = collider->WorldBounds();
  float y = bounds.Max().y + offset;
  float x = 0;
  {
    const Vec3 angles = transform()->LocalEulerAngles();
    // The character is turned for a moment to the angle it has on a surface, so that the clamping
    // measures it in that position. The old angles are put back below, so the caller sees no turn.
    CSTransform::SetLocalEulerAngleZ(transform(), SurfaceRotation);
    // A chair has one place, its middle. On other surfaces the character stays as near to the
    // given point as the clamping allows.
    if (type == SurfaceCollider::SurfaceType::Chair) {
      x = bounds.center.x;
    } else {
      const bool mirrored = collider->transform()->WorldScale().x < 0;
      x = VudizCollisionDetector.GetClampedPosition(collider, {point.x, y}, {}, mirrored).x;
    }
    transform()->SetLocalEulerAngles(angles);
  }
  // On a sloping box, at the slope's height.
  if (auto box = collider.As<BoxCollider>()) {
    // The world bounds give only the highest point of a tilted box, so the height is taken between
    // its two top corners. With corners at (0, 2) and (4, 3) and an x of 1, a quarter of the way
    // along, the surface is at 2.25, and the offset is added to that.
    const Vec2 half = box->Size * 0.5f;
    const Vec3 leftTop = collider->transform()->TransformPoint(WithZ(box->Offset + Vec2{-half.x, half.y}));
    const Vec3 rightTop = collider->transform()->TransformPoint(WithZ(box->Offset + half));
    y = Lerp(leftTop.y, rightTop.y, InverseLerp(leftTop.x, rightTop.x, x)) + offset;
  }
  return {x, y};
}

Vec2 Character::GetBedPos(Ref<Collider> collider, Vec2 /*point*/, DirectionX bedDirection) {
  const bool headOnLeft = bedDirection == DirectionX::Left;
  const Vec3 angles = transform()->LocalEulerAngles();
  // As in GetSitPos, the turn lasts only for the measurement. The lasting one is made by GoToBed,
  // gradually.
  CSTransform::SetLocalEulerAngleZ(transform(), headOnLeft ? kLyingAngle : -kLyingAngle);
  const Bounds bounds = collider->WorldBounds();
  // The character is placed at the end of the bed where the head lies, whatever point was touched.
  const float x = headOnLeft ? bounds.Min().x : bounds.Max().x;
  const Vec2 position = XY(VudizCollisionDetector.GetClampedPositionOverrideX(collider, {x, bounds.Max().y}));
  transform()->SetLocalEulerAngles(angles);
  return position;
}

void Character::GoToBed(DirectionX bedDirection) {
  // Runs as a routine, so StopAllRoutinesAndCleanDelegates in ResetStates can break it off
  // halfway.
  StartCountedRoutine(LerpAngle(bedDirection == DirectionX::Left ? kLyingAngle : -kLyingAngle, RotateLerpTime));
}

void Character::BedReact(DirectionX bedDirection, bool animateFace, bool rotate, bool animateArms,
                         bool playSoundAndParticles) {
  Ref<ResourcePackageGeneral> sounds = ResourcePackageGeneral::Instance();
  // A character that is put to bed as it is activated makes no sound; one that lies down later
  // does.
  if (sounds && Time::Now() - TimeEnabled > kLieDownQuietTime) PlaySound(sounds->Sfx_CharacterLieDown, 1, false);
  if (HasLegs) {
    for (Ref<LegAnimator> leg : {LeftLegAnimator, RightLegAnimator}) {
      if (leg) leg->Animate(LegState::Sleeping, bedDirection);
    }
  }
  if (HasArms && animateArms) PutArmsToSleep(bedDirection);
  // What it wears sleeps with it.
  if (Ref<Item> hat = HatSpot ? HatSpot->GetCurrentHat() : nullptr) {
    // The hat is disabled for the length of the sleep. ResetLimbAnimationsAndItemsInThem enables
    // it again.
    hat->SetContainerEnabled(false);
    if (auto pet = hat.As<Pet>()) pet->BedReact(bedDirection, true, false, true, true);
  }
  if (MaskSpot) {
    for (Ref<Pet> pet : MaskSpot->GetComponentsInChildren<Pet>()) pet->BedReact(bedDirection, true, false, true, true);
  }
  GoToSleep.Raise();
  // The snore, the particles and the bubble need both flags, whereas the sleepy face and the
  // stopped blinking below need just the first. The bubble appears about one time in ten.
  if (animateFace && playSoundAndParticles) {
    Snore();
    if (SleepParticles) SleepParticles->Play();
    if (Random::Value() < kSleepBubbleChance) SetSleepBubble(true);
  }
  if (animateFace) {
    if (FaceAnimator) FaceAnimator->SetExpressionAndStay(CharacterExpression::Sleepy, false, true);
    // Blinking would open the eyes of a sleeper; ResetStates turns it on again.
    BlinkBehaviour.Active = false;
  }
  if (rotate) GoToBed(bedDirection);
}

/// The arm on the side away from the bed's head lies along the body, and both hands let go of nothing.
void Character::PutArmsToSleep(DirectionX bedDirection) {
  const bool headOnLeft = bedDirection == DirectionX::Left;
  // With the head on the left this is the right arm, with the head on the right the left one. The
  // other arm gets no pose here, but both hands are put to sleep below.
  Ref<ArmAnimator> arm = headOnLeft ? RightArmAnimator : LeftArmAnimator;
  Ref<Hand> hand = headOnLeft ? RightHand : LeftHand;
  if (arm && hand)
    arm->Animate(hand->CurrentObject ? ArmPoseFor(hand->CurrentObject) : ArmState::Sleeping, bedDirection);
  for (Ref<Hand> sleeper : headOnLeft ? std::array{LeftHand, RightHand} : std::array{RightHand, LeftHand}) {
    if (!sleeper) continue;
    sleeper->Sleeping = true;
    // Without a target the limb stops following the item while the character sleeps.
    if (Ref<FollowLimb> limb = sleeper->GetFollowLimb()) limb->TargetItem = nullptr;
    if (auto item = sleeper->CurrentObject.As<Item>()) item->SleepReact();
  }
}

void Character::Snore() {
  Ref<ResourcePackageGeneral> sounds = ResourcePackageGeneral::Instance();
  Ref<SoundClip> clip = !sounds ? nullptr : UseAdultSleepSound ? sounds->Sfx_SleepAdult : sounds->Sfx_SleepChild;
  if (!clip) return;
  // The request is kept in a member, because ResetStates needs it to stop this very sound.
  sleepAP_ = AudioParams::Create(clip, transform(), 1, true, true);
  sleepAP_->Volume = kSnoreVolume;
  sleepAP_->Force2D = false;
  sleepAP_->MaxDistance = kSnoreDistance;
  AudioManager::Play(sleepAP_, false);
}

// Waking.

void Character::ResetStates() {
  SittingOnToilet = false;
  if (FaceAnimator) FaceAnimator->SetExpressionAndStay(CharacterExpression::Neutral, false, true);
  HandsDown();
  // Must come before the turn below, or it would stop that routine too. It also ends a turn
  // towards the bed that is still going on, which would otherwise compete with the one back.
  StopAllRoutinesAndCleanDelegates();
  StartCountedRoutine(LerpAngle(SurfaceRotation, RotateLerpTime));
  BlinkBehaviour.Active = true;
  if (sleepAP_) AudioManager::Stop(sleepAP_);
  StopSleepEffects();
  // Raised last, so that listeners find the face, arms, blinking and sleep effects already reset.
  WakeUp.Raise();
}

void Character::StopSleepEffects() {
  if (SleepParticles) SleepParticles->Stop();
  SetSleepBubble(false);
}

void Character::ResetLimbAnimationsAndItemsInThem() {
  if (HasArms) {
    for (Ref<Hand> hand : {LeftHand, RightHand}) {
      if (!hand) continue;
      // Cleared on both hands before SetArmAnimation chooses the poses.
      hand->Sleeping = false;
      auto item = hand->CurrentObject.As<Item>();
      // An item whose animator is in some state other than Held is not woken; one without an
      // animator is.
      if (item && (!item->Animator || item->Animator->State == ItemAnimator::StateEnum::Held)) item->AwakeReact();
    }
    SetArmAnimation();
  }
  if (Ref<Item> hat = HatSpot ? HatSpot->GetCurrentHat() : nullptr) {
    hat->SetContainerEnabled(true);
    if (auto pet = hat.As<Pet>()) pet->WakeUp();
  }
  if (MaskSpot) {
    for (Ref<Pet> pet : MaskSpot->GetComponentsInChildren<Pet>()) pet->WakeUp();
  }
  AnimateLegs(LegState::Standing);
}

void Character::WakeUpRemotely() {
  // Limbs, hat and pets come first, so that they are awake by the time ResetStates raises WakeUp.
  ResetLimbAnimationsAndItemsInThem();
  ResetStates();
}

// Sets the marks directly, without raising WakeUp and without touching pose, face or sound. The
// pool relies on it for bodies that were parked when they were reset.
void Character::ForceWakeUp() {
  for (Ref<Hand> hand : {LeftHand, RightHand}) {
    if (hand) hand->Sleeping = false;
  }
  if (HatSpot) HatSpot->ForceSetOwnerAsleep(false);
  if (MaskSpot) MaskSpot->ForceSetOwnerAsleep(false);
  if (MyClothingSpot) MyClothingSpot->Enable();
}

void Character::SetSleepBubble(bool shown) {
  if (!SleepBubble) return;
  // Switches the renderer and not the node, so the bubble's node stays active.
  if (auto bubble = SleepBubble->GetComponent<SpriteRenderer>()) bubble->SetEnabled(shown);
}

// Arms and legs.

List<Character::Arm> Character::Arms() const {
  // Gives an arm only together with its hand, so that users of the list need not test either. A
  // body without arms gives an empty list.
  if (!HasArms) return {};
  List<Arm> arms;
  if (LeftArmAnimator && LeftHand) arms.Add({LeftArmAnimator, LeftHand});
  if (RightArmAnimator && RightHand) arms.Add({RightArmAnimator, RightHand});
  return arms;
}

void Character::AnimateLegs(LegAnimator::LegStateEnum state, DirectionX bedDirection) {
  if (!HasLegs) return;
  for (Ref<LegAnimator> leg : {RightLegAnimator, LeftLegAnimator}) {
    if (leg) leg->Animate(state, bedDirection);
  }
}

void Character::SetArmAnimation() {
  if (!HasArms) return;
  // When no hand is vacant both arms take the holding pose, even for objects tagged NoArmAnimate.
  // While one is vacant, an arm holds only if its own hand has an untagged object.
  const bool vacant = HasVacantHand();
  for (Ref<Hand> hand : {RightHand, LeftHand}) {
    Ref<ArmAnimator> arm = hand == RightHand ? RightArmAnimator : LeftArmAnimator;
    if (!arm || !hand) continue;
    const Ref<PlaysetObject> held = hand->CurrentObject;
    arm->Animate(!vacant || (held && !held->HasTag(Tag::NoArmAnimate)) ? ArmState::Holding : ArmState::Straight);
  }
}

void Character::HandsDown() {
  if (!HasArms) return;
  // A fantasy character raises its arms with the holding pose, as HandsUp shows, so an arm with an
  // empty hand has to be straightened as well as lowered.
  if (IsFantasy() && HasVacantHand()) {
    for (const Arm& arm : Arms()) {
      if (!arm.hand->HoldingSomething()) arm.animator->Animate(ArmState::Straight);
    }
  }
  for (const Arm& arm : Arms()) SetArmRaised(arm, false);
}

void Character::HandsUp() {
  if (!HasArms) return;
  // A pooled body may have been someone else's, so the kind is set every time.
  const bool fantasy = IsFantasy();
  for (const Arm& arm : Arms()) {
    if (Ref<FollowLimb> limb = arm.animator->GetFollowLimb()) limb->SetIsFantasyCharacter(fantasy);
  }
  if (fantasy) {
    // Both arms take the holding pose here and are not mirrored, so SetArmRaised is not called.
    for (const Arm& arm : Arms()) arm.animator->Animate(ArmState::Holding);
    return;
  }
  for (const Arm& arm : Arms()) {
    // Only an arm with an empty hand that is not already in the holding pose is raised. The others
    // are lowered and hold, except when their object is tagged NoArmAnimate: that arm keeps its
    // pose.
    const bool raise = arm.animator->ArmState != ArmState::Holding && !arm.hand->HoldingSomething();
    SetArmRaised(arm, raise);
    if (!raise && !IsTaggedObject(arm.hand->CurrentObject, Tag::NoArmAnimate)) arm.animator->Animate(ArmState::Holding);
  }
}

/// A raised arm is drawn mirrored, its hand up.
void Character::SetArmRaised(const Arm& arm, bool raised) {
  // The limb is told even when there is no part helper; only the drawing below depends on one.
  if (Ref<FollowLimb> limb = arm.animator->GetFollowLimb()) limb->SetHandsUp(raised);
  if (!CharacterPartHelper) return;
  const bool left = arm.hand == LeftHand;
  using Category = CharacterPartHelper::Category;
  // The arm and its accessory are mirrored together, or the accessory would no longer match the
  // arm it is drawn on.
  CharacterPartHelper->TrySetAnimatorMirrorState(
      left ? CharacterPartHelper->ArmLeftAnimator : CharacterPartHelper->ArmRightAnimator,
      left ? Category::ArmLeft : Category::ArmRight, raised);
  CharacterPartHelper->TrySetAnimatorMirrorState(
      left ? CharacterPartHelper->ArmLeftAccessoryAnimator : CharacterPartHelper->ArmRightAccessoryAnimator,
      left ? Category::ArmLeftAccessory : Category::ArmRightAccessory, raised);
}

void Character::ResetArmAndLegAnimations() {
  if (HasArms) {
    // Straightens the arms whatever the hands hold. SetArmAnimation is the one that takes held
    // objects into account.
    for (const Arm& arm : Arms()) arm.animator->Animate(ArmState::Straight);
  }
  AnimateLegs(LegState::Standing);
}

void Character::SetLegAnimation() {
  if (!HasLegs) return;
  // The pose follows from the nearest surface above the character in the hierarchy, so it can be
  // worked out again at any time after the character has been attached.
  Ref<VudizSurface> surface = GetComponentInParent<VudizSurface>();
  using Type = SurfaceCollider::SurfaceType;
  if (surface && (surface->Is(Type::Chair) || surface->Is(Type::Sofa))) return AnimateLegs(LegState::Sitting);
  if (surface && surface->Is(Type::Bed)) return AnimateLegs(LegState::Sleeping, surface->BedHeadSide);
  AnimateLegs(LegState::Standing);
}

// What the hands hold.

void Character::OnHandRecieveItem(Ref<PlaysetObject> object, Ref<Hand> hand) {
  Ref<ArmAnimator> arm = hand == LeftHand ? LeftArmAnimator : RightArmAnimator;
  if (arm) arm->Animate(ArmPoseFor(object));
  // Comes after the arm's own pose and overrides it: a two-handed object puts both arms in the
  // holding pose, even when it is tagged NoArmAnimate as well.
  if (object->HasTag(Tag::OccupyBothHands)) {
    for (const Arm& each : Arms()) each.animator->Animate(ArmState::Holding);
  }
  object->IsInHand = true;
  if (object.Is<Pet>() && FaceAnimator)
    FaceAnimator->SetExpressionTemporarily(CharacterExpression::Happy, kPetInArmsJoyTime);
}

void Character::OnHandRemoveItem(Ref<PlaysetObject> object, Ref<Hand> hand) {
  // Others read the mark, so it goes whatever keeps the arm up.
  if (auto item = object.As<Item>()) item->IsInHand = false;
  // The arm stays up while the other hand still has an object that needs both hands, or while the
  // seat wants this arm raised.
  if (HandHoldsTagged(hand == LeftHand ? RightHand : LeftHand, Tag::OccupyBothHands) || SeatKeepsArmRaised(hand))
    return;
  if (object->HasTag(Tag::OccupyBothHands)) {
    // A two-handed object had raised both arms, so both come down, not just the one on the side of
    // this hand.
    for (const Arm& each : Arms()) each.animator->Animate(ArmState::Straight);
  }
  if (Ref<ArmAnimator> arm = hand == LeftHand ? LeftArmAnimator : RightArmAnimator) arm->Animate(ArmState::Straight);
}

bool Character::SeatKeepsArmRaised(Ref<Hand> hand) const {
  Ref<VudizSurface> seat = GetComponentInParent<VudizSurface>();
  if (!seat) return false;
  const bool mirrored = seat->ownerItem && seat->ownerItem->ScaleComponent.Mirrored;
  const DirectionX side = hand == LeftHand ? DirectionX::Left : DirectionX::Right;
  // A mirrored seat swaps the sides: if it asks for the left arm, then once mirrored it keeps the
  // right one raised.
  return IncludesSide(FlippedIf(mirrored, seat->ArmToRaise), side);
}

// Skis.

void Character::OnAttachTo(Ref<ComponentContainer> newParent) {
  SidewalkObj::OnAttachTo(newParent);
  Attachable.OnAttachTo(newParent);
  Ref<Item> ski = SkiUnder(newParent);
  if (!ski || !HasLegs) return;
  AnimateLegs(LegState::Skiing);
  for (Ref<LegAnimator> leg : {RightLegAnimator, LeftLegAnimator}) {
    if (!leg) continue;
    // The legs did not yet follow the skis when these were mirrored, so they are told the present
    // direction once. Skis that mirror on moving left and are mirrored now must be facing left.
    if (ski->ScaleComponent.Mirrored) {
      const bool mirrorsLeft = ski->Drag.MirrorInDragDirection == Draggable::MirrorDirection::OnMoveLeft;
      leg->OnChangedDirection(mirrorsLeft ? HorizontalDirection::Left : HorizontalDirection::Right);
    }
    // Later turns reach the leg through this subscription, which OnDetachFrom has to end with the
    // same drag component.
    leg->SubscribeToMirroring(ski->Drag);
  }
}

void Character::OnDetachFrom(Ref<ComponentContainer> oldParent) {
  SidewalkObj::OnDetachFrom(oldParent);
  Attachable.OnDetachedFrom(oldParent);
  // The skis are found from the old parent, since the character may no longer be under it. The
  // legs keep their pose here; only the subscriptions end.
  Ref<Item> ski = SkiUnder(oldParent);
  if (!ski) return;
  for (Ref<LegAnimator> leg : {RightLegAnimator, LeftLegAnimator}) {
    if (leg) leg->UnsubscribeToMirroring(ski->Drag);
  }
}

/// The item that the container is on, when it is tagged as skis.
Ref<Item> Character::SkiUnder(Ref<ComponentContainer> container) {
  // Both the tag and the item are looked for on the parent node of the container, not on the
  // container itself. The result is empty when there is no container, no parent, no matching tag
  // or no item there.
  Ref<Node> parent = container ? container->transform()->Parent() : nullptr;
  Ref<Vimo::TagBehaviour> tags = parent ? parent->GetComponent<Vimo::TagBehaviour>() : nullptr;
  if (!tags || !tags->MatchesTagInSet({Tag::FlipRightLeg})) return nullptr;
  return parent->GetComponent<Item>();
}
