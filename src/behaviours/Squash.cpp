// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "behaviours/Squash.h"

auto Squash::DoSquash(bool /*fatSquash*/) -> void { NotBuiltYet("Squash::DoSquash"); }
auto Squash::StopUpdating() -> void { NotBuiltYet("Squash::StopUpdating"); }
auto Squash::StartUpdating() -> void { NotBuiltYet("Squash::StartUpdating"); }
auto Squash::OnFirstFrame() -> void { NotBuiltYet("Squash::OnFirstFrame"); }
auto Squash::Tick() -> void { NotBuiltYet("Squash::Tick"); }
auto Squash::Advance(float /*speed*/, bool /*thenIdle*/) -> void { NotBuiltYet("Squash::Advance"); }
auto Squash::UpdateSquash(float /*factor*/) -> void { NotBuiltYet("Squash::UpdateSquash"); }
