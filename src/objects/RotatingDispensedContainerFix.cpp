#include "objects/RotatingDispensedContainerFix.h"

#include "objects/Container.h"
#include "objects/Item.h"

DESCRIBE(RotatingDispensedContainerFix, Behaviour, activationDelay);

void RotatingDispensedContainerFix::OnFirstFrame() {
  // Only while it waits in the dispenser that gave it: one that was taken before, or that was never dispensed, shows
  // what it holds from the start, wherever it stands.
  const Ref<Item> item = GetComponent<Item>();
  const bool waiting = item && item->DispensedComponent.DispensedFrom && !item->DispensedComponent.touchedOnce;
  container_ = waiting ? GetComponentInChildren<Container>() : nullptr;
  if (container_ && container_->transform()->ChildCount() == 1) container_->node()->SetActive(false);
}

void RotatingDispensedContainerFix::Tick() {
  if (container_ && GetComponent<Item>()->IsBeingTouched()) StartRoutine(ShowSoon(std::exchange(container_, nullptr)));
}

Routine RotatingDispensedContainerFix::ShowSoon(Ref<Container> container) {
  co_await Seconds(activationDelay);
  container->node()->SetActive(true);
}
