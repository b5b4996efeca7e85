// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "behaviours/Sway.h"

auto Sway::SetAngle(float /*amount*/) -> void { NotBuiltYet("Sway::SetAngle"); }
auto Sway::OnFirstFrame() -> void { NotBuiltYet("Sway::OnFirstFrame"); }
auto Sway::LateTick() -> void { NotBuiltYet("Sway::LateTick"); }
