// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "behaviours/AnimateOnBobSurface.h"

auto AnimateOnBobSurface::Animate(bool /*on*/) -> void { NotBuiltYet("AnimateOnBobSurface::Animate"); }
