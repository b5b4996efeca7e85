/*
 * Ties an item's switch to its liquid holder: the holder's filled and empty events call Filled and
 * Empty, which set the switch according to stateChangeRule. The first frame calls one of them
 * directly, so the switch agrees with the liquid before any event comes. Without an item nothing
 * is subscribed.
 */
#include "behaviours/SetStateOnLiquidFilled.h"

#include "engine/particles/ParticleSystem.h"
#include "objects/Item.h"

DESCRIBE_ENUM(SetStateOnLiquidFilled::StateChangeRule, OnStateWhenFull, OnStateWhenEmpty);
DESCRIBE(SetStateOnLiquidFilled, Behaviour, item, particles, stateChangeRule);

void SetStateOnLiquidFilled::OnFirstFrame() {
  started_ = true;
  if (!item) return;
  Subscribe();
  if (item->LiquidHolder.Filled()) {
    Filled();
  } else {
    Empty();
  }
}

// The first activation comes before the first frame, which subscribes; an item put away and back subscribes again.
void SetStateOnLiquidFilled::OnActivate() {
  if (started_ && item) Subscribe();
}

void SetStateOnLiquidFilled::OnDeactivate() {
  if (!item) return;
  item->LiquidHolder.OnFilled.Remove(this, &SetStateOnLiquidFilled::Filled);
  item->LiquidHolder.OnEmpty.Remove(this, &SetStateOnLiquidFilled::Empty);
}

void SetStateOnLiquidFilled::Subscribe() {
  item->LiquidHolder.OnFilled.Add(this, &SetStateOnLiquidFilled::Filled);
  item->LiquidHolder.OnEmpty.Add(this, &SetStateOnLiquidFilled::Empty);
}

void SetStateOnLiquidFilled::Filled() {
  // Under this rule a full item is off, and the particles keep their colour.
  if (stateChangeRule == StateChangeRule::OnStateWhenEmpty) {
    item->Tappable.TurnOff();
    return;
  }
  // The colour is set before the switch turns on, so particles started by the switch already have
  // it.
  for (Ref<ParticleSystem> system : particles) {
    system->StartColor = ColorRange(item->LiquidHolder.LiquidComponent.LiquidColor);
  }
  item->Tappable.TurnOn();
}

void SetStateOnLiquidFilled::Empty() {
  // The mirror of Filled: an empty item is on under OnStateWhenEmpty and off under
  // OnStateWhenFull.
  item->Tappable.SetState(stateChangeRule == StateChangeRule::OnStateWhenEmpty ? TappableObject::StateEnum::On
                                                                               : TappableObject::StateEnum::Off);
}
