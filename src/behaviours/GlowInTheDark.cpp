// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "behaviours/GlowInTheDark.h"

auto GlowInTheDark::UpdateSvgs() -> void { NotBuiltYet("GlowInTheDark::UpdateSvgs"); }
auto GlowInTheDark::SetGlow(bool /*enable*/) -> void { NotBuiltYet("GlowInTheDark::SetGlow"); }
auto GlowInTheDark::OnCreate() -> void { NotBuiltYet("GlowInTheDark::OnCreate"); }
auto GlowInTheDark::Flicker(bool /*enable*/, float /*duration*/) -> Routine { NotBuiltYet("GlowInTheDark::Flicker"); }
