// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/HeadShaker.h"

auto HeadShaker::Shake(Ref<Node> /*head*/) -> void { NotBuiltYet("HeadShaker::Shake"); }
auto HeadShaker::Stop() -> void { NotBuiltYet("HeadShaker::Stop"); }
