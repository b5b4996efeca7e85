/*
 * Waits one more frame after the first, then casts the node's item down, if it has one.
 */
#include "objects/ForceDropOnStart.h"

#include "objects/Item.h"

DESCRIBE(ForceDropOnStart, Behaviour);

void ForceDropOnStart::OnFirstFrame() { StartRoutine(Drop()); }

Routine ForceDropOnStart::Drop() {
  co_await NextFrame();
  if (auto item = GetComponent<Item>()) item->BoxCastDown();
}
