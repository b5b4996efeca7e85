/*
 * Waits for the end of the frame after each activation, then looks for a switch on its own node
 * and sets it silently.
 */
#include "behaviours/ForceTappableStateOnStart.h"

#include "machines/WashingMachine.h"
#include "objects/Item.h"
#include "tappables/EffectObject.h"

DESCRIBE(ForceTappableStateOnStart, Behaviour, stateToForce, onlySetToCurrentState);

void ForceTappableStateOnStart::OnActivate() { StartRoutine(ForceAtEndOfFrame()); }

Routine ForceTappableStateOnStart::ForceAtEndOfFrame() {
  co_await EndOfFrame();
  TappableObject* tappable = nullptr;
  // The order decides when a node has several of these: the effect object wins over the item, and
  // the item over the washing machine.
  if (Ref<EffectObject> prop = GetComponent<EffectObject>()) {
    tappable = &prop->Tappable;
  } else if (Ref<Item> item = GetComponent<Item>()) {
    tappable = &item->Tappable;
  } else if (Ref<WashingMachine> machine = GetComponent<WashingMachine>()) {
    tappable = &machine->Tappable;
  }
  // With onlySetToCurrentState, a switch in another state is left as it is rather than forced.
  if (!tappable || (onlySetToCurrentState && tappable->State != stateToForce)) co_return;
  tappable->SetState(stateToForce, /*silently=*/true);
}
