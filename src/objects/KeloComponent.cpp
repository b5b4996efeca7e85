/*
 * Hands the owner's transform to a part, then passes the creation hook down to its nested parts.
 */
#include "objects/KeloComponent.h"

#include "objects/ComponentContainer.h"

DESCRIBE(KeloComponent, void);

void KeloComponent::OnCreate(Ref<ComponentContainer> container) {
  MyTransform = container->transform();
  for (Ref<KeloComponent> part : SubComponents) part->OnCreate(container);
}
