// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/PooledCharacter.h"

auto PooledCharacter::Child::SaveTransformValues(const Node& /*node*/) -> void {
  NotBuiltYet("PooledCharacter::Child::SaveTransformValues");
}
auto PooledCharacter::Child::LoadTransformValues(Ref<Node> /*node*/) const -> void {
  NotBuiltYet("PooledCharacter::Child::LoadTransformValues");
}
