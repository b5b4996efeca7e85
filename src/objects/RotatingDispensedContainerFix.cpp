#include "objects/RotatingDispensedContainerFix.h"

#include "objects/Container.h"
#include "objects/Item.h"

DESCRIBE(RotatingDispensedContainerFix, Behaviour, activationDelay);

void RotatingDispensedContainerFix::OnFirstFrame() {
  container_ = GetComponentInChildren<Container>();
  if (container_ && container_->transform()->ChildCount() == 1) container_->node()->SetActive(false);
}

void RotatingDispensedContainerFix::Tick() {
  if (container_ && GetComponent<Item>()->IsBeingTouched()) StartRoutine(ShowSoon(std::exchange(container_, nullptr)));
}

Routine RotatingDispensedContainerFix::ShowSoon(Ref<Container> container) {
  co_await Seconds(activationDelay);
  container->node()->SetActive(true);
}
