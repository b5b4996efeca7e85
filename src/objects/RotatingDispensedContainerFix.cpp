#include "objects/RotatingDispensedContainerFix.h"

#include "objects/Container.h"
#include "objects/Item.h"

DESCRIBE(RotatingDispensedContainerFix, Behaviour, activationDelay);

void RotatingDispensedContainerFix::OnFirstFrame() {
  // Only while it waits in the dispenser that gave it: one that was taken before, or that was never dispensed, shows
  // what it holds from the start, wherever it stands.
  item = GetComponent<Item>();
  container = GetComponentInChildren<Container>();
  const bool waiting = item && item->DispensedComponent.DispensedFrom && !item->DispensedComponent.touchedOnce;
  if (waiting && container && container->transform()->ChildCount() == 1) container->node()->SetActive(false);
}

void RotatingDispensedContainerFix::Tick() {
  if (containerIsActive || !container || !item || !item->IsBeingTouched()) return;
  containerIsActive = true;
  StartRoutine(ShowSoon(container));
}

Routine RotatingDispensedContainerFix::ShowSoon(Ref<Container> shown) {
  co_await Seconds(activationDelay);
  shown->node()->SetActive(true);
}
