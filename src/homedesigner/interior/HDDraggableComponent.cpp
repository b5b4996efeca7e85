/*
 * Turns finger positions into the place where a dragged thing should go. Init comes first, then
 * Pick, Move for each finger event, and Release. Move starts from the finger plus the offset kept
 * by Pick, lets the open bin override that, and lets edge scrolling adjust the result.
 */
#include "homedesigner/interior/HDDraggableComponent.h"

#include "engine/window/Screen.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "homedesigner/interior/HDTrashArea.h"
#include "placement/CollisionArea.h"

void HDDraggableComponent::Init(Ref<Node> owner, const IGetActiveCollisionArea* areaGetter) {
  owner_ = owner;
  areaGetter_ = areaGetter;
}

Ref<CollisionArea> HDDraggableComponent::GetBoundsArea() const {
  return areaGetter_ ? areaGetter_->GetActiveArea() : Ref<CollisionArea>();
}

bool HDDraggableComponent::CheckTrashArea() const {
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  if (!manager || !manager->TrashArea) return false;
  return manager->TrashArea->IsVisible() && manager->TrashArea->IsInsideArea(*this);
}

void HDDraggableComponent::Pick(Vec2 finger, bool keepOffsetFromFinger) {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance())
    manager->FurnishingContext().RegisterStartDrag(Id());
  IsDragging = true;
  // With the owner at (5, 3) and the finger at (4, 1) the offset is (1, 2), so the owner does not
  // jump to the finger.
  OffsetFromFinger = keepOffsetFromFinger && owner_ ? XY(owner_->Position()) - finger : Vec2(0);
  CurrentFingerPos = finger;
  HorizontalStreak = 0;
  isInsideTrashArea_ = CheckTrashArea();
}

Vec2 HDDraggableComponent::Move(Vec2 finger, float touchDeltaPosX) {
  CurrentFingerPos = finger;
  Vec2 target = finger + OffsetFromFinger;
  isInsideTrashArea_ = CheckTrashArea();
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  // True only if CheckTrashArea found a manager with a bin, so neither is tested again here.
  if (isInsideTrashArea_) {
    // It sits on the bin's spot.
    const Ref<Node> spot = manager->TrashArea->TrashSpot;
    const Ref<CollisionArea> bounds = GetBoundsArea();
    // An origin 1.5 above the bottom of the bounds goes 1.5 above the spot, which puts the bottom
    // on it.
    const float footOffset = bounds && owner_ ? owner_->Position().y - bounds->GetBottomVudizPoint().y : 0;
    if (spot) target = {spot->Position().x, spot->Position().y + footOffset};
  }
  if (!Approximately(touchDeltaPosX, 0)) {
    // Steps of 10 and 5 make 15; a step of -3 then starts again at -3.
    HorizontalStreak = HorizontalStreak * touchDeltaPosX > 0 ? HorizontalStreak + touchDeltaPosX : touchDeltaPosX;
  }
  const bool levelWithBin = manager && manager->TrashArea && manager->TrashArea->IsInsideAreaY(*this);
  // At 160 dpi the streak must pass 32 pixels. Level with the bin the room stays still, so that
  // the bin can be reached.
  if (std::abs(HorizontalStreak) > kStreakForScrolling * Screen::Dpi() && !levelWithBin) {
    const HorizontalDirection direction = HorizontalStreak > 0 ? HorizontalDirection::Right : HorizontalDirection::Left;
    target = XY(autoScroll_.AutoScroll(direction, WithZ(target)));
  }
  return target;
}

void HDDraggableComponent::Release() {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance())
    manager->FurnishingContext().RegisterEndDrag(Id());
  IsDragging = false;
  HorizontalStreak = 0;
  autoScroll_.StopAutoScrolling();
}
