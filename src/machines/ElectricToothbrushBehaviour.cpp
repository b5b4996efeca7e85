/*
 * Shakes the toothbrush while a finger holds it or after it is attached to a hand. Touch events
 * and the item's attach events drive the same ShakeBehaviour, with no count kept between them, so
 * the latest event decides whether it shakes.
 */
#include "machines/ElectricToothbrushBehaviour.h"

#include "behaviours/ShakeBehaviour.h"
#include "characters/Hand.h"
#include "objects/Item.h"
#include "placement/TouchInputParser.h"

DESCRIBE(ElectricToothbrushBehaviour, Behaviour, shakeBehaviour);

void ElectricToothbrushBehaviour::OnActivate() {
  // Both are kept in fields so that OnDeactivate unhooks from the same objects. Either may be
  // absent, and the other still works.
  item = GetComponent<Item>();
  touch = GetComponent<TouchInputParser>();
  if (touch) {
    touch->OnHold.Add(this, &ElectricToothbrushBehaviour::OnHold);
    touch->OnRelease.Add(this, &ElectricToothbrushBehaviour::OnRelease);
  }
  if (item) {
    item->OnAttachedTo.Add(this, &ElectricToothbrushBehaviour::OnAttached);
    item->OnDetachedTo.Add(this, &ElectricToothbrushBehaviour::OnDetached);
  }
}

void ElectricToothbrushBehaviour::OnDeactivate() {
  if (touch) {
    touch->OnHold.Remove(this, &ElectricToothbrushBehaviour::OnHold);
    touch->OnRelease.Remove(this, &ElectricToothbrushBehaviour::OnRelease);
  }
  if (item) {
    item->OnAttachedTo.Remove(this, &ElectricToothbrushBehaviour::OnAttached);
    item->OnDetachedTo.Remove(this, &ElectricToothbrushBehaviour::OnDetached);
  }
}

void ElectricToothbrushBehaviour::OnHold(const VTouch& /*touch*/, bool /*inside*/) {
  if (shakeBehaviour) shakeBehaviour->Shake();
}

void ElectricToothbrushBehaviour::OnRelease(const VTouch& /*touch*/, bool /*inside*/) {
  if (shakeBehaviour) shakeBehaviour->StopShaking();
}

void ElectricToothbrushBehaviour::OnAttached(Ref<ComponentContainer> holder) {
  // Other holders, such as furniture, do not start the shaking.
  if (holder.Is<Hand>() && shakeBehaviour) shakeBehaviour->Shake();
}

void ElectricToothbrushBehaviour::OnDetached(Ref<ComponentContainer> /*holder*/) {
  // Stops for whatever holder it leaves, since a hand may have started it.
  if (shakeBehaviour) shakeBehaviour->StopShaking();
}
