/*
 * Loads the pooled clothes before the characters, and loads and spawns characters only if their
 * pool exists.
 */
#include "frame/InitiatePools.h"

#include "characters/CharacterPool.h"
#include "characters/ClothesPool.h"

DESCRIBE(InitiatePools, Behaviour);

void InitiatePools::InitPools() {
  if (ClothesPool::HasInstance()) ClothesPool::LoadPoolClothes();
  if (!CharacterPool::HasInstance()) return;
  CharacterPool::LoadPoolCharacters(false);
  CharacterPool::SpawnPoolItems();
}
