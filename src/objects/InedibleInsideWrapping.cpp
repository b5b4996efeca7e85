/*
 * Waits one more frame after the first, then makes the owner inedible if an item found in it, even
 * an inactive one, is inedible.
 */
#include "objects/InedibleInsideWrapping.h"

#include "objects/Item.h"

DESCRIBE(InedibleInsideWrapping, Behaviour, owner);

void InedibleInsideWrapping::OnFirstFrame() { StartRoutine(CheckContent()); }

Routine InedibleInsideWrapping::CheckContent() {
  co_await NextFrame();
  for (Ref<Item> item : owner->GetComponentsInChildren<Item>(Search::IncludeInactive)) {
    if (!item->Trashable.Edible) owner->Trashable.Edible = false;
  }
}
