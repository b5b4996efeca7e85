// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "behaviours/BobSelf.h"

auto BobSelf::OnStopBob() -> void { NotBuiltYet("BobSelf::OnStopBob"); }
auto BobSelf::LateTick() -> void { NotBuiltYet("BobSelf::LateTick"); }
