/*
 * Hands out numbers by raising the active scene's counter first, so a fresh counter gives 1.
 */
#include "persistence/UniqueIDcounter.h"

DESCRIBE(UniqueIDcounter, Behaviour, currentUniqueID);

uint32_t UniqueIDcounter::GetNewUniqueID() {
  Ref<UniqueIDcounter> counter = Scenes::Find<UniqueIDcounter>();
  if (!counter) counter = Node::Create("UniqueIDcounter")->AddComponent<UniqueIDcounter>();
  return ++counter->currentUniqueID;
}
