// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/PoolObjectInstantiator.h"

auto PoolObjectInstantiator::OnCreate() -> void { NotBuiltYet("PoolObjectInstantiator::OnCreate"); }
