/*
 * Sinks a pile as its stock falls, and stretches the waiting item's touch box over the whole area.
 * BlendIntoPile puts the item's own box and combining aside and RestoreWaitingItem gives them
 * back, so Dispense must restore the old item before it blends in the next. Tick follows changes
 * of the count made elsewhere, such as a restock.
 */
#include "tappables/AreaDispenser.h"

#include "engine/particles/ParticleSystem.h"
#include "objects/Item.h"

DESCRIBE(AreaDispenser, Dispenser, maxObjects, pileTransform, startPosition, maxOffset, particlesOnDispense,
         dispenseTransform);

void AreaDispenser::OnFirstFrame() {
  dragAreaBounds_ = GetComponent<CollisionArea>()->GetBounds();
  startPosition.z = pileTransform->LocalPosition().z;
  // This may already call Dispense, which needs the bounds and the start position set above.
  Dispenser::OnFirstFrame();
  isLastItem_ = NumberOfDispenseObjects == 0;
  countLastFrame_ = NumberOfDispenseObjects;
  MovePile();
  if (!waitingItem_)
    BlendIntoPile((dispenseTransform ? dispenseTransform : DispenseTransform)->GetComponentInChildren<Item>());
}

void AreaDispenser::Tick() {
  if (std::exchange(countLastFrame_, NumberOfDispenseObjects) != NumberOfDispenseObjects) MovePile();
}

void AreaDispenser::MovePile() {
  // With maxObjects 4, a count of 1 sinks the pile by 3/4 of maxOffset, and a count of 0 with
  // isLastItem_ set by 5/4.
  const int taken = std::abs(NumberOfDispenseObjects - maxObjects - (isLastItem_ ? 1 : 0));
  pileTransform->SetLocalPosition(startPosition +
                                  maxOffset / static_cast<float>(maxObjects) * static_cast<float>(taken));
}

Ref<Item> AreaDispenser::Dispense(bool silently) {
  RestoreWaitingItem();
  isLastItem_ = !CanDispense();
  MovePile();
  const Ref<Item> item = Dispenser::Dispense(silently);
  BlendIntoPile(item);
  if (!item && particlesOnDispense) Instantiate(particlesOnDispense, transform()->Position());
  return item;
}

/// While it waits, the item is touched anywhere on the pile, and combines with nothing.
void AreaDispenser::BlendIntoPile(Ref<Item> item) {
  waitingItem_ = item;
  if (!item) return;
  CollisionArea& touchArea = *item->TouchParser->CBArea;
  ownTouchBox_ = touchArea.BoxTestRect;
  touchArea.SetSizeToBounds(dragAreaBounds_);
  wasCombinable_ = std::exchange(item->Combine.Enabled, false);
}

void AreaDispenser::RestoreWaitingItem() {
  if (!waitingItem_) return;
  waitingItem_->TouchParser->CBArea->BoxTestRect = ownTouchBox_;
  waitingItem_->Combine.Enabled = wasCombinable_;
}
