/*
 * Links an item to the dispenser that made it. The first touch makes the dispenser bring the next
 * item and wakes this one, and its destruction hands it back as stock. Both flags are saved, so an
 * item touched before doesn't ask again after loading.
 */
#include "tappables/DispenseObject.h"

#include "engine/physics/Collider.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "persistence/Persist.h"
#include "tappables/Dispenser.h"

DESCRIBE(DispenseObject, KeloComponent, DispenseNewOnFirstTouch);
PERSIST(DispenseObject::SerializableDispenseObject, void, SerializableDispenseObject, dispenseNewOnFirstTouch,
        touchedOnce);

void DispenseObject::SerializableDispenseObject::Save(const DispenseObject& part) {
  dispenseNewOnFirstTouch = part.DispenseNewOnFirstTouch;
  touchedOnce = part.touchedOnce;
}

void DispenseObject::SerializableDispenseObject::Load(DispenseObject& part) const {
  part.DispenseNewOnFirstTouch = dispenseNewOnFirstTouch;
  part.touchedOnce = touchedOnce;
}

void DispenseObject::OnCreate(Ref<ComponentContainer> container) {
  owner_ = container.As<Item>();
  KeloComponent::OnCreate(container);
}

void DispenseObject::OnFirstTouch() {
  // The exchange stands first, so the touch is noted even when there is no dispenser to ask.
  if (std::exchange(touchedOnce, true) || !DispensedFrom || !DispenseNewOnFirstTouch) return;
  DispensedFrom->Dispense();
  SetWaiting(false);
}

void DispenseObject::OnDestroyed() {
  if (DispensedFrom) DispensedFrom->Restock(owner_);
}

// DispensedFrom must be set by now; GetNewDispensible does that before Dispense calls this.
void DispenseObject::SetWaiting(bool waiting) {
  Item& item = *owner_;
  if (item.LiquidHolder.Enabled) item.LiquidHolder.Unfillable = waiting;
  if (item.Tappable.Enabled) item.Tappable.MyEnabled = !waiting;
  if (item.StatelessTappable.Enabled) item.StatelessTappable.MyEnabled = !waiting;
  if (item.StepTappable.Enabled) item.StepTappable.MyEnabled = !waiting;
  // Frame 1 is the look of a waiting item, frame 0 that of a taken one.
  if (DispensedFrom->dispenseObjectHasCustomFrame) item.GetComponentInChildren<MeshAnimator>()->Jump(waiting ? 1 : 0);
  for (Ref<Container> container : item.MyContainers) container->GetCollider2D()->SetEnabled(!waiting);
}
