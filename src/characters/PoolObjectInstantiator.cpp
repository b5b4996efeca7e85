#include "characters/PoolObjectInstantiator.h"

DESCRIBE(PoolObjectInstantiator, Behaviour, characterPool, clothesPool);

namespace {

bool poolsInstantiated = false;

}  // namespace

void PoolObjectInstantiator::OnCreate() {
  if (std::exchange(poolsInstantiated, true)) return;
  Instantiate(characterPool);
  Instantiate(clothesPool);
}
