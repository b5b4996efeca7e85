/*
 * Keeps the list of objects that are inside an area. Checks arrive through Report, which turns
 * them into enter or exit events; when the item that carries the area moves, Tick makes the area
 * test the active items itself. Each listed object also has a destroy listener, added and removed
 * together with its entry.
 */
#include "objects/EventAreaBase.h"

#include "objects/ActiveItemCounter.h"
#include "objects/Item.h"

DESCRIBE(EventAreaBase, Behaviour, affectedObjects);

void EventAreaBase::OnCreate() { collisionArea = GetComponent<CollisionArea>(); }

void EventAreaBase::OnActivate() {
  AllEventAreas.Add(this);
  owner = GetComponentInParent<Item>();
  if (owner) previousPos_ = XY(owner->transform()->Position());
}

void EventAreaBase::OnDeactivate() { AllEventAreas.Remove(this); }

void EventAreaBase::Tick() {
  if (!owner || !collisionArea) return;
  const Vec2 position = XY(owner->transform()->Position());
  // The exchange stores the new position while handing back the old one, so each tick compares
  // with the tick before.
  if (!Approximately(position, std::exchange(previousPos_, position))) MoveArea();
}

/// An area that moves looks for items, in place of waiting for them.
void EventAreaBase::MoveArea() {
  // Half the diagonal: a 3 by 4 box reaches 2.5. Items farther off count as outside without the
  // Touches test.
  const float reach = Length(collisionArea->BoxTestRect.Size) / 2;
  for (Ref<Item> item : ActiveItemCounter::GetAllActiveItems().Copy()) {
    if (item == owner || !item->Drag.Enabled) continue;
    const bool isNear = Distance(XY(transform()->Position()), XY(item->transform()->Position())) <= reach;
    Report(item, isNear && collisionArea->Touches(item->GroundBox()));
  }
}

void EventAreaBase::Report(Ref<PlaysetObject> object, bool inside) {
  if (inside) {
    EnterEvent(object);
  } else if (ContainsObject(object)) {
    ExitEvent(object);
  }
}

void EventAreaBase::EnterEvent(Ref<PlaysetObject> object) {
  // Enter events repeat while an object stays inside; without this test it would be listed twice.
  if (object == owner || ContainsObject(object)) return;
  affectedObjects.Add(object);
  object->OnDestroyDelegate.Add(this, &EventAreaBase::RemoveFromAffectedObjects);
}

void EventAreaBase::ExitEvent(Ref<PlaysetObject> object) { RemoveFromAffectedObjects(object); }

void EventAreaBase::RemoveFromAffectedObjects(Ref<PlaysetObject> object) {
  affectedObjects.Remove(object);
  object->OnDestroyDelegate.Remove(this, &EventAreaBase::RemoveFromAffectedObjects);
}
