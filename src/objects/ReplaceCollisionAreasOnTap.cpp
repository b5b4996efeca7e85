/*
 * Swaps the item's angles and areas when its tappable part turns on, and puts the originals back
 * when it turns off. OnCreate records the originals, so it has to run before the first switch.
 * Both events end in TurnOnOrOff, which sets the angles first, then the touch, ground and
 * detection areas, and may then cast the item down. The static switch methods hold no state of
 * this class and work on whichever object they are given.
 */
#include "objects/ReplaceCollisionAreasOnTap.h"

#include "characters/Character.h"
#include "characters/Hand.h"
#include "frame/CSTransform.h"
#include "frame/LoadingManager.h"
#include "objects/Container.h"
#include "objects/Item.h"

DESCRIBE(ReplaceCollisionAreasOnTap, Behaviour, OnGroundRotationNew, OnShelfRotationNew, touchRotationNew,
         containerRotationNew, stackRotationNew, TouchAreaNew, VudizCollisionAreaNew, ContainerDetectionAreaNew);

void ReplaceCollisionAreasOnTap::OnCreate() {
  item_ = GetComponent<Item>();
  // Aggregate initialisation: the order has to match the fields of `Rotations`, or an angle would
  // be restored from another one's default.
  defaults_ = {item_->OnGroundRotation, item_->OnShelfRotation, item_->TouchRotation,
               item_->Attachable.ContainedRotationAngle, item_->Attachable.StackedRotationAngle};
  TouchAreaDefault = GetComponent<TouchInputParser>()->CBArea;
  VudizCollisionAreaDefault = item_->GroundBox();
  ContainerDetectionAreaDefault = item_->Attachable.AttachDetectionArea;
}

void ReplaceCollisionAreasOnTap::OnActivate() {
  item_->Tappable.OnTurnedOn.Add(this, &ReplaceCollisionAreasOnTap::OnTurnedOn);
  item_->Tappable.OnTurnedOff.Add(this, &ReplaceCollisionAreasOnTap::OnTurnedOff);
  item_->Attachable.OnAttachToContainer.Add(this, &ReplaceCollisionAreasOnTap::OnPutInContainer);
  item_->Attachable.OnDetachFromContainer.Add(this, &ReplaceCollisionAreasOnTap::OnTakenFromContainer);
}

void ReplaceCollisionAreasOnTap::OnDeactivate() {
  // `item_` is set in OnCreate, so it is empty here if that has not run.
  if (!item_) return;
  item_->Tappable.OnTurnedOn.Remove(this, &ReplaceCollisionAreasOnTap::OnTurnedOn);
  item_->Tappable.OnTurnedOff.Remove(this, &ReplaceCollisionAreasOnTap::OnTurnedOff);
  item_->Attachable.OnAttachToContainer.Remove(this, &ReplaceCollisionAreasOnTap::OnPutInContainer);
  item_->Attachable.OnDetachFromContainer.Remove(this, &ReplaceCollisionAreasOnTap::OnTakenFromContainer);
}

void ReplaceCollisionAreasOnTap::OnPutInContainer(Ref<Container> container) {
  // Taps are blocked and given back under the same tag, so a container without it leaves
  // `MyEnabled` alone.
  if (container->HasTag(Tag::BlockTapOnContents)) item_->Tappable.MyEnabled = false;
}

void ReplaceCollisionAreasOnTap::OnTakenFromContainer(Ref<Container> container) {
  if (container->HasTag(Tag::BlockTapOnContents)) item_->Tappable.MyEnabled = true;
}

void ReplaceCollisionAreasOnTap::OnTurnedOn(bool silently, bool) { TurnOnOrOff(true, silently); }

void ReplaceCollisionAreasOnTap::OnTurnedOff(bool silently, bool) { TurnOnOrOff(false, silently); }

void ReplaceCollisionAreasOnTap::TurnOnOrOff(bool on, bool silently) {
  // An angle without a replacement is not written in either direction, so a value that other code
  // gave it survives. With a replacement of 90 and a default of 0, turning on writes 90 and
  // turning off writes 0.
  auto switchAngle = [on](float& angle, std::optional<float> whileOn, float whileOff) {
    if (whileOn) angle = on ? *whileOn : whileOff;
  };
  switchAngle(item_->OnGroundRotation, OnGroundRotationNew, defaults_.ground);
  switchAngle(item_->OnShelfRotation, OnShelfRotationNew, defaults_.shelf);
  switchAngle(item_->TouchRotation, touchRotationNew, defaults_.touch);
  switchAngle(item_->Attachable.ContainedRotationAngle, containerRotationNew, defaults_.container);
  switchAngle(item_->Attachable.StackedRotationAngle, stackRotationNew, defaults_.stack);

  // Turning on skips an area that has no replacement. Turning off puts the recorded default back
  // either way.
  if (auto area = on ? TouchAreaNew : TouchAreaDefault) SwitchTouchArea(item_, area);
  if (auto area = on ? VudizCollisionAreaNew : VudizCollisionAreaDefault) {
    SwitchVudizCollisionArea(item_, area, on ? VudizCollisionAreaDefault : VudizCollisionAreaNew);
  }
  if (auto area = on ? ContainerDetectionAreaNew : ContainerDetectionAreaDefault)
    SwitchContainerDetectionArea(item_, area);

  // The angles and areas have changed by now even when this returns; only the cast down is left
  // out, for a silent switch or while the item is held, falling or dragged or the screen fades.
  if (silently || item_->IsInHand || item_->IsFalling || item_->Drag.IsDragging() || LoadingManager::ScreenIsFading)
    return;
  item_->BoxCastDown();
}

Bounds ReplaceCollisionAreasOnTap::GetNewVudizCollisionBounds() const {
  // Falls back to the item's own area, so the result is the same as the default bounds when no
  // replacement is set.
  return (VudizCollisionAreaNew ? VudizCollisionAreaNew : VudizCollisionAreaDefault)->GetBounds();
}

Bounds ReplaceCollisionAreasOnTap::GetDefaultVudizCollisionBounds() const {
  return VudizCollisionAreaDefault->GetBounds();
}

void ReplaceCollisionAreasOnTap::SwitchTouchArea(Ref<PlaysetObject> object, Ref<CollisionArea> area) {
  object->TouchParser->CBArea = area;
  object->TouchParser->ActivateDefaultTouchArea();
}

void ReplaceCollisionAreasOnTap::SwitchVudizCollisionArea(Ref<PlaysetObject> object, Ref<CollisionArea> newArea,
                                                          Ref<CollisionArea> oldArea) {
  // Has to be measured before the new box is assigned and while the object has not moved. If the
  // old bottom is at y 2.0 and the new one at 1.5, the rise is 0.5, which brings the new bottom up
  // to 2.0.
  const float rise = object->GroundBox()->GetBottomCenterVudizPoint().y - newArea->GetBottomCenterVudizPoint().y;
  // Sorting follows only if it used the old ground area; an object with a sort area of its own
  // keeps it.
  if (object->DepthSorting.SortArea == oldArea) object->DepthSorting.ChangeSortArea(newArea);
  object->VudizCollisionDetector.GroundCollisionBox = newArea;
  // In a hand or a container the footing does not count, so the object keeps its position.
  if (object->IsInHand || object->GetComponentInParent<Container>() || object->GetComponentInParent<Hand>()) return;
  CSTransform::SetY(object->transform(), object->transform()->Position().y + rise);
}

void ReplaceCollisionAreasOnTap::SwitchContainerDetectionArea(Ref<PlaysetObject> object, Ref<CollisionArea> area) {
  Ref<AttachableComponent> attachable = AttachableComponent::Of(object);
  if (!attachable) return Log::Error("Failed to determine Type of {}!", object->transform()->Path());
  attachable->AttachDetectionArea = area;
  if (object->HasTag(Tag::Paper)) attachable->Hangable = true;
}
