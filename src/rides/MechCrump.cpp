/*
 * Drives a robot in two independent parts, a slot in its head and a pair of hands. For the slot,
 * container and head events set flags and timers, and LateTick acts on them: it matches the slot
 * to the head, adopts the first item found as attachedItem, sinks it, and lights the face after a
 * wait. Sinking and the wait for the face share timeWaited, so it is cleared before either starts.
 * For the hands, folding or unfolding moves both and turns and places the items held directly in
 * them.
 */
#include "rides/MechCrump.h"

#include "behaviours/GlowInTheDark.h"
#include "characters/Hand.h"
#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "tappables/EffectObject.h"

DESCRIBE(MechCrump, Behaviour, InsertSpeed, TimeBeforeInsert, InsertHeight, TimeBeforeFaceOn, head, faceAnimator,
         handRight, handLeft, handRightUnfoldedPos, handRightFoldedPos, handLeftUnfoldedPos, handLeftFoldedPos);

void MechCrump::OnCreate() {
  mechCrump = GetComponent<Item>();
  crumpetContainer = GetComponentInChildren<Container>(Search::IncludeInactive);
  if (faceAnimator) faceGlower = faceAnimator->GetComponent<GlowInTheDark>();
}

void MechCrump::OnActivate() {
  if (mechCrump) {
    mechCrump->Tappable.OnTurnedOn.Add(this, &MechCrump::OnFold);
    mechCrump->Tappable.OnTurnedOff.Add(this, &MechCrump::OnUnfold);
  }
  if (crumpetContainer) {
    crumpetContainer->DepthSorting.OnDetachPre.Add(this, &MechCrump::OnDetachFromContainer);
    crumpetContainer->OnObjectLandedOnThis.Add(this, &MechCrump::OnLandedInContainer);
  }
  if (head) {
    head->Tappable.OnTurnedOn.Add(this, &MechCrump::OnTurnedOn);
    head->Tappable.OnTurnedOff.Add(this, &MechCrump::OnTurnedOff);
  }
}

void MechCrump::OnDeactivate() {
  if (mechCrump) {
    mechCrump->Tappable.OnTurnedOn.Remove(this, &MechCrump::OnFold);
    mechCrump->Tappable.OnTurnedOff.Remove(this, &MechCrump::OnUnfold);
  }
  if (crumpetContainer) {
    crumpetContainer->DepthSorting.OnDetachPre.Remove(this, &MechCrump::OnDetachFromContainer);
    crumpetContainer->OnObjectLandedOnThis.Remove(this, &MechCrump::OnLandedInContainer);
  }
  if (head) {
    head->Tappable.OnTurnedOn.Remove(this, &MechCrump::OnTurnedOn);
    head->Tappable.OnTurnedOff.Remove(this, &MechCrump::OnTurnedOff);
  }
}

void MechCrump::OnLandedInContainer(Ref<PlaysetObject> landed) {
  const Ref<Item> crumpet = landed.As<Item>();
  if (!crumpet) return;
  // Sinking starts from the height at which the item landed, with fresh timers. LateTick clears
  // moveDown when it adopts a new item, so only a landing that follows the adoption leads to
  // sinking.
  timeWaited = timeMoved = 0;
  originalY = crumpet->transform()->LocalPosition().y;
  moveDown = true;
}

void MechCrump::OnDetachFromContainer(Ref<ComponentContainer>) {
  // Forgetting the item stops LateTick from moving it further and lets the next one be adopted.
  attachedItem = {};
  moveDown = false;
}

void MechCrump::ShowFace(bool lit) {
  if (faceAnimator) faceAnimator->Jump(lit ? 1 : 0);
  if (faceGlower) faceGlower->SetGlow(lit);
}

void MechCrump::ResetStuff() {
  moveDown = waitThenAnimate = false;
  timeWaited = timeMoved = 0;
  ShowFace(false);
}

void MechCrump::TurnOnEyeLights() {
  ShowFace(true);
  waitThenAnimate = false;
}

void MechCrump::OnTurnedOn(bool, bool) { ResetStuff(); }

void MechCrump::OnTurnedOff(bool, bool) {
  const bool holds = crumpetContainer && !crumpetContainer->ListContents().Empty();
  // Shutting the head mid-sink finishes the sinking at once: from 0.5, with the default -0.4, the
  // item goes straight to 0.1. This must precede ResetStuff, which clears moveDown.
  if (holds && moveDown && attachedItem) CSTransform::SetLocalY(attachedItem->transform(), originalY + InsertHeight);
  ResetStuff();
  // Set after ResetStuff, which would clear it.
  if (holds) waitThenAnimate = true;
}

// The slot takes crumpets only while the head is open, and what it holds is seen only then.
void MechCrump::KeepSlotWithHead() {
  // LateTick has already made sure that head and container exist. Work is done only where the
  // slot's enabled flag disagrees with the head.
  const bool open = head->Tappable.IsOn();
  const bool holds = !crumpetContainer->ListContents().Empty();
  if (!open && crumpetContainer->IsEnabled()) {
    if (holds) {
      crumpetContainer->SetContentsActive(false, true);
    } else {
      crumpetContainer->SetEnabled(false);
    }
  } else if (open && !crumpetContainer->IsEnabled()) {
    if (holds) {
      crumpetContainer->SetContentsActive(true, true);
      for (const Ref<Item>& item : crumpetContainer->ListContents()) item->node()->SetActive(true);
      crumpetContainer->SetEnabled(true);
    } else {
      crumpetContainer->SetEnabled(true);
    }
  }
}

void MechCrump::LateTick() {
  if (!crumpetContainer || !head) return;
  KeepSlotWithHead();
  // Adoption also covers an item that is in the slot without a landing event; the face lights at
  // once.
  if (!attachedItem) {
    if (crumpetContainer->ListContents().Empty()) return;
    ResetStuff();
    ShowFace(true);
    for (const Ref<Item>& item : crumpetContainer->ListContents()) {
      if (item) {
        attachedItem = item;
        break;
      }
    }
  }
  if (moveDown && attachedItem) {
    if (timeWaited < TimeBeforeInsert) {
      timeWaited += Time::Delta();
      return;
    }
    // timeMoved is the share of the way, not seconds: at an InsertSpeed of 2 the sinking takes
    // half a second. From 0.5, a share of 0.25 and the default -0.4 give 0.4. The clamp stops the
    // last step from overshooting.
    timeMoved += Time::Delta() * InsertSpeed;
    const float sunk = std::clamp(timeMoved, 0.f, 1.f);
    CSTransform::SetLocalY(attachedItem->transform(), originalY + InsertHeight * sunk);
    if (timeMoved >= 1) moveDown = false;
  }
  if (waitThenAnimate) {
    if (timeWaited < TimeBeforeFaceOn) {
      timeWaited += Time::Delta();
    } else {
      TurnOnEyeLights();
    }
  }
}

void MechCrump::OnFold(bool, bool) {
  TrySetBabyRotationForHeldItem(handLeft);
  TrySetBabyRotationForHeldItem(handRight);
  if (mechCrump) mechCrump->DepthSorting.CalculateBaseThickness();
}

void MechCrump::OnUnfold(bool, bool) {
  SetAdultRotationForHeldItem(handLeft);
  SetAdultRotationForHeldItem(handRight);
  if (mechCrump) mechCrump->DepthSorting.CalculateBaseThickness();
}

void MechCrump::TrySetBabyRotationForHeldItem(Ref<Hand> hand) { PoseHeldItems(hand, true); }

void MechCrump::SetAdultRotationForHeldItem(Ref<Hand> hand) { PoseHeldItems(hand, false); }

void MechCrump::PoseHeldItems(Ref<Hand> hand, bool baby) {
  if (!hand) return;
  const bool left = hand->HandOrientation == Hand::Orientation::Left;
  hand->IsBabysHand = baby;
  const Vec2 place =
      left ? (baby ? handLeftFoldedPos : handLeftUnfoldedPos) : (baby ? handRightFoldedPos : handRightUnfoldedPos);
  const Vec3 local = hand->transform()->LocalPosition();
  hand->transform()->SetLocalPosition({place.x, place.y, local.z});
  for (const Ref<Item>& item : hand->node()->GetComponentsInChildren<Item>()) {
    // Items nested inside a held item move with it and keep their own pose.
    if (item->node()->Parent() != hand->node()) continue;
    const AttachableComponent& attachable = item->Attachable;
    const bool babyPose = baby && attachable.UseBabyRotation;
    const float angle = left ? (babyPose ? attachable.BabyHeldRotationLeftHand : attachable.HeldRotationLeftHand)
                             : (babyPose ? attachable.BabyHeldRotationRightHand : attachable.HeldRotationRightHand);
    CSTransform::SetLocalEulerAngleZ(item->transform(), angle);
    // The turn and this reset come before the pivot is measured, since a pivot on the item moves
    // with both. An item without a pivot stays at the hand's origin in x and y.
    item->transform()->SetLocalPosition({0, 0, item->transform()->LocalPosition().z});
    // A baby's pivot stands in for a held one that the item lacks.
    Ref<Node> pivot = attachable.HoldingPivotTransform;
    if (!pivot && baby && attachable.UseBabyTransform) pivot = attachable.BabyHoldingPivotTransform;
    if (!pivot) continue;
    // Shifts the item so that its pivot lies on the hand: with the hand at (2, 1) and the pivot at
    // (2.5, 1.5), the item moves by (-0.5, -0.5). Its depth is kept.
    const Vec3 offset = pivot->Position() - hand->transform()->Position();
    const Vec3 at = item->transform()->Position();
    item->transform()->SetPosition({at.x - offset.x, at.y - offset.y, at.z});
  }
}
