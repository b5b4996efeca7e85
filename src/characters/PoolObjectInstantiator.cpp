#include "characters/PoolObjectInstantiator.h"

DESCRIBE(PoolObjectInstantiator, Behaviour, characterPool, clothesPool);

namespace {

bool poolsInstantiated = false;

}  // namespace

void PoolObjectInstantiator::OnCreate() {
  if (std::exchange(poolsInstantiated, true)) return;
  // A game without clothes to pool has no clothes pool.
  for (Ref<Node> pool : {characterPool, clothesPool}) {
    if (pool) Instantiate(pool);
  }
}
