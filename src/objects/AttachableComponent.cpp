/*
 * Follows an attachable object while it is dragged, taken and let go. `OnMove` aims the arms of
 * free hands at it and `OnRelease` withdraws them. `OnAttachTo` applies what the new parent calls
 * for, such as the grip, look and particles, and `OnDetachedFrom` stops the particles and the
 * listening that came with the old parent. All of this reads `owner`, so `OnCreate` has to run
 * first. Which receiver gets the object is decided in `Attach`.
 */
#include "objects/AttachableComponent.h"

#include "characters/Character.h"
#include "characters/FollowLimb.h"
#include "characters/Hand.h"
#include "characters/MaskSpot.h"
#include "creator/AvatarMannequin.h"
#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Container.h"
#include "objects/Hook.h"
#include "objects/Item.h"
#include "objects/Magnet.h"
#include "objects/Mouth.h"
#include "objects/TrialPose.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE_ENUM(AttachableComponent::ThingsToShow, Nothing, Hair, Ears, Both);
DESCRIBE(AttachableComponent, KeloComponent, AttachDetectionArea, OnAttachedParticles, OnlyPlayInHand,
         TurnOffParticlesWhenRemoved, CanBeTurnedOffByMusicSetting, AttachToHand, OnlyWhenStacked, InHandSound,
         ToggleObject, ToggleObjectTrue, ResetMirroringWhenHeld, MoveToHandInDragDirection, HeldRotationRightHand,
         HeldRotationLeftHand, UseBabyRotation, BabyHeldRotationRightHand, BabyHeldRotationLeftHand,
         CharactersAllowedToHoldFlags, MoveHoldTransformToKeepItemGrounded, HoldingPivotTransform, UseBabyTransform,
         BabyHoldingPivotTransform, HeldState, ForceLimbMovementFrozen, AttachToHead, HatPivotTransform, HatAnimator,
         ShouldHatShowHairAndEars, AttachToFace, MaskRotation, MaskPivotTransform, MaskHideTransform, MaskShowTransform,
         ShowWhenMaskIsOn, shouldCenterOnMouth, AttachToSaddleSpot, SaddleTransform, StrapTransform, StrapAnimator,
         Hangable, HangRotation, HangTransform, Magnetic, MagnetRotation, DetachPreviouslyAttached, MagnetTransform,
         MagnetAnimator, AttachToContainer, ContainedRotationAngle, StackedRotationAngle, AttachToTv, VideoFileName);

namespace {

void ShowStateFrame(Ref<MeshAnimator> animator, ItemAnimator::StateEnum state) {
  // The state's number is the frame's number, so reordering `ItemAnimator::StateEnum` changes
  // which frame hats, magnets and straps show.
  if (animator) animator->Jump(static_cast<int>(state));
}

std::optional<Vec2> MouthBehind(const MaskSpot& spot) {
  // An enabled spot with an owner answers for that owner alone: if it has no mouth, no mannequin
  // is looked for.
  if (spot.IsEnabled() && spot.Owner) {
    Ref<Mouth> mouth = Mouth::Of(spot.Owner);
    return mouth ? std::optional(XY(mouth->transform()->Position())) : std::nullopt;
  }
  auto mannequin = spot.GetComponentInParent<AvatarMannequin>();
  return mannequin ? std::optional(mannequin->GetMouthCenter()) : std::nullopt;
}

}  // namespace

Ref<AttachableComponent> AttachableComponent::Of(Ref<ComponentContainer> object) {
  // The result refers to a member of the item or character, so it is no longer usable once that
  // object is gone.
  if (auto item = object.As<Item>()) return &item->Attachable;
  auto character = object.As<Character>();
  return character ? &character->Attachable : nullptr;
}

void AttachableComponent::OnEditorValidate() const {
  if (ResetMirroringWhenHeld && MoveToHandInDragDirection) {
    Log::Error("Attachable's ResetMirroringWhenHeld and MoveToHandInDragDirection can't both be true!");
  }
}

void AttachableComponent::OnCreate(Ref<ComponentContainer> container) {
  owner = container.As<PlaysetObject>();
  AddSubComponents(InHandSound);
  KeloComponent::OnCreate(container);
}

void AttachableComponent::OnFirstFrame() {
  // Hats, masks and saddles without a pivot use the object's own transform. Hanging and magnetic
  // objects have no such fallback and are only reported below.
  if (AttachToHead && !HatPivotTransform) HatPivotTransform = MyTransform;
  if (AttachToFace && !MaskPivotTransform) MaskPivotTransform = MyTransform;
  if (AttachToSaddleSpot && !SaddleTransform) SaddleTransform = MyTransform;
  // Overwrites whatever `HatRotation` held before the first frame.
  HatRotation = owner->SurfaceRotation;
  if (Hangable && !HangTransform) Log::Error("{} has no hangable transform!", owner->NodeName());
  if (Magnetic && !MagnetTransform) Log::Error("{} has no magnetic transform!", owner->NodeName());
}

void AttachableComponent::LateTick() {
  if (!AttachToFace || !shouldCenterOnMouth) return;
  auto spot = owner->ParentContainer().As<MaskSpot>();
  std::optional<Vec2> target = spot ? MouthBehind(*spot) : std::nullopt;
  if (!target) return;
  // Shifts the target so that the pivot, not the object's origin, lands on the mouth. With the
  // mouth at x 5 and the pivot 2 to the right of the origin, the origin goes to 3. Repeating this
  // every late tick keeps the mask on a moving mouth.
  if (MaskPivotTransform) *target -= XY(MaskPivotTransform->Position() - MyTransform->Position());
  CSTransform::SetXAndY(MyTransform, target->x, target->y);
}

// Reaching arms.

void AttachableComponent::OnMove() {
  if (owner->IsInWater() || !AttachDetectionArea || !CanAttachToHand()) return;
  const auto carried = owner.As<Character>();
  for (Ref<Hand> hand : Hand::AllHands) {
    // Hands skipped here keep whatever target their arm has.
    if (!hand->IsCharactersHand || hand->Sleeping || !hand->IsVacant() || !hand->GetFollowLimb()->IsAllowedToMove())
      continue;
    if (!Reaches(hand->HandArea)) {
      // Unforced, because the arm may be reaching for another object.
      StopArmHovering(hand, false);
      continue;
    }
    const auto character = hand->Owner.As<Character>();
    if (character == owner || !CanBeHeldByCharacter(character) || !character->HasVacantHand()) continue;
    // A baby does not reach for another baby.
    if (carried && carried->IsBaby() && character->IsBaby()) continue;
    hand->GetFollowLimb()->TargetItem = owner->node();
  }
}

void AttachableComponent::OnRelease() {
  if (!CanAttachToHand()) return;
  for (Ref<Hand> hand : Hand::AllHands) StopArmHovering(hand, false);
}

void AttachableComponent::StopArmHovering(Ref<Hand> hand, bool forceStop) const {
  if (!hand->IsCharactersHand) return;
  Ref<FollowLimb> arm = hand->GetFollowLimb();
  // Without `forceStop`, only an arm that reaches for this very object gives up its target.
  if (forceStop || arm->TargetItem == owner->node()) arm->TargetItem = nullptr;
}

// Arriving and leaving.

void AttachableComponent::OnAttachTo(Ref<ComponentContainer> newParent) {
  if (!newParent) return;
  const auto hand = newParent.As<Hand>();
  if (hand) OnTakenByHand(hand);
  if (newParent.Is<Hook>()) SafeAnimate(ItemAnimator::StateEnum::Hanging);

  // The exact class is compared below, so a class derived from `Hook` or `VudizSurface` still sets
  // off the particles.
  const TypeInfo* kind = &newParent->Class();
  if (newParent.Is<Magnet>()) {
    Magnimate(ItemAnimator::StateEnum::Held);
  } else if (kind != &TypeOf<Hook>() && kind != &TypeOf<VudizSurface>()) {
    PlayAttachedParticles(static_cast<bool>(hand));
  }
  if (auto container = newParent.As<Container>()) OnAttachToContainer.Raise(container);
}

void AttachableComponent::OnTakenByHand(Ref<Hand> hand) {
  const auto character = hand->Owner.As<Character>();
  if (ResetMirroringWhenHeld) {
    owner->ScaleComponent.Mirror(false);
  } else if (MoveToHandInDragDirection && character) {
    // `OnDetachedFrom` has to remove this listener again, or the character's drags would go on
    // calling an object it no longer holds.
    character->Drag.OnChangedHorizontalDirection.Add(this, &AttachableComponent::OnHandOwnerChangeDragDirection);
  }
  if (MoveHoldTransformToKeepItemGrounded && character) KeepGrounded(hand, character);
  // Forced, since this hand has its object now, whatever its arm was reaching for.
  StopArmHovering(hand, true);
  if (character && character->IsOnSideWalk) owner->CheckForEventAreas(true);
}

/// Moves the grip up the item until its foot is level with the character's, when that stands at ease.
void AttachableComponent::KeepGrounded(Ref<Hand> hand, Ref<Character> character) {
  const Ref<Node> body = character->ScaleComponent.ScaleTransform;
  const Vec3 scale = body->LocalScale();
  // The body's current scale would distort the measured height, so it is set to 1 for the
  // measurement and put back at the end.
  CSTransform::SetLocalScaleXAndY(body, 1, 1);
  {
    // The block ends the trial before the body gets its scale back.
    TrialPose trial(hand->GetFollowLimb()->transform());
    hand->GetFollowLimb()->MoveToOriginalRotation(true);
    // With the hand at y 3 and the character's foot at y 1 the height is 2. If the item's bottom
    // is at local y -1, the pivot goes to local y 1, which is 2 above that bottom.
    const float handHeight = hand->transform()->Position().y - character->GroundBox()->GetBottomVudizPoint().y;
    CSTransform::SetLocalY(HoldingPivotTransform, handHeight + owner->GroundBox()->GetLocalBottomLeft().y);
  }
  body->SetLocalScale(scale);
}

void AttachableComponent::PlayAttachedParticles(bool inHand) const {
  if (!OnAttachedParticles || (OnlyPlayInHand && !inHand)) return;
  // The music setting matters only to particles that are marked as depending on it.
  if (!CanBeTurnedOffByMusicSetting || AudioManager::AllowedToPlayMusic()) OnAttachedParticles->Play();
}

void AttachableComponent::OnDetachedFrom(Ref<ComponentContainer> oldParent) {
  if (TurnOffParticlesWhenRemoved && OnAttachedParticles) OnAttachedParticles->Stop();
  if (auto hand = oldParent.As<Hand>(); hand && MoveToHandInDragDirection && hand->Owner.Is<Character>()) {
    // The character comes from the parent being left, because that is the one `OnTakenByHand`
    // subscribed to.
    hand->Owner.As<Character>()->Drag.OnChangedHorizontalDirection.Remove(
        this, &AttachableComponent::OnHandOwnerChangeDragDirection);
  }
  if (auto container = oldParent.As<Container>()) OnDetachFromContainer.Raise(container);
}

void AttachableComponent::OnHandOwnerChangeDragDirection(Draggable::HorizontalDirection direction) {
  const auto hand = owner->ParentContainer().As<Hand>();
  const auto character = hand ? hand->Owner.As<Character>() : nullptr;
  if (!character) return;
  // A character faces the player, so its left hand leads when it goes right.
  const Ref<Hand> leading =
      direction == Draggable::HorizontalDirection::Right ? character->LeftHand : character->RightHand;
  if (hand == leading) return;
  const Ref<ComponentContainer> other = leading->CurrentObject;
  // Two objects that both follow the drag stay where they are. Otherwise the first would swap
  // them, and the second, now in the trailing hand, would swap them back on the same event.
  if (auto attachable = Of(other); attachable && attachable->MoveToHandInDragDirection) return;

  // Both objects are detached before either is attached, so each hand is empty when its new object
  // arrives. `hand` and `other` were read beforehand, while the old parents could still be asked
  // for.
  owner->DepthSorting.DetachFromParentDepthSorter();
  if (other) other->DepthSorting.DetachFromParentDepthSorter();
  owner->DepthSorting.AttachToParentDepthSorter(leading->transform(), true);
  if (other) other->DepthSorting.AttachToParentDepthSorter(hand->transform(), true);
}

// Looks.

void AttachableComponent::SafeAnimate(ItemAnimator::StateEnum state) {
  auto item = owner.As<Item>();
  if (!item || !item->Animator) return;
  // An item that is not loaded yet gets its look one frame later.
  if (item->LoadedThis == ComponentContainer::LoadType::LOADED) {
    Animate(state);
  } else {
    item->StartRoutine(AnimateNextFrame(state));
  }
}

Routine AttachableComponent::AnimateNextFrame(ItemAnimator::StateEnum state) {
  co_await NextFrame();
  Animate(state);
}

void AttachableComponent::Animate(ItemAnimator::StateEnum state) {
  auto item = owner.As<Item>();
  // Asked here and not in `SafeAnimate`, so that content which arrived during the frame of waiting
  // counts as well.
  if (item->HasContent() && !item->Animator->ContentAllowed) return;
  item->Animator->Animate(state);
  if (state != ItemAnimator::StateEnum::Held) return;
  // With the held look, containers that do not receive while held are switched off. The other
  // states leave containers alone.
  for (Ref<Container> container : item->MyContainers) {
    if (!container->ReceiveWhileHeld) container->SetEnabled(false);
  }
}

void AttachableComponent::Hatimate(ItemAnimator::StateEnum state) const { ShowStateFrame(HatAnimator, state); }

void AttachableComponent::Magnimate(ItemAnimator::StateEnum state) const { ShowStateFrame(MagnetAnimator, state); }

void AttachableComponent::Saddlemate(ItemAnimator::StateEnum state) const { ShowStateFrame(StrapAnimator, state); }
