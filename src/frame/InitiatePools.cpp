#include "frame/InitiatePools.h"

#include "characters/CharacterPool.h"
#include "characters/ClothesPool.h"

DESCRIBE(InitiatePools, Behaviour);

void InitiatePools::InitPools() {
  ClothesPool::LoadPoolClothes();
  CharacterPool::LoadPoolCharacters(false);
  CharacterPool::SpawnPoolItems();
}
