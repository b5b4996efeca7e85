/*
 * Compares each frame whether there are children with the last answer, and touches the objects
 * only when it changes.
 */
#include "behaviours/DisableObjectsWhenChildPresent.h"

DESCRIBE(DisableObjectsWhenChildPresent, Behaviour, objectsToDisable);

void DisableObjectsWhenChildPresent::LateTick() {
  const bool hasChild = transform()->ChildCount() > 0;
  if (hasChild == hasChild_) return;
  hasChild_ = hasChild;
  for (Ref<Node> object : objectsToDisable) object->SetActive(!hasChild);
}
