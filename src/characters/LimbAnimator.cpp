// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/LimbAnimator.h"

auto LimbAnimator::OnCreate() -> void { NotBuiltYet("LimbAnimator::OnCreate"); }
auto LimbAnimator::ShowFrame(int /*frame*/) const -> void { NotBuiltYet("LimbAnimator::ShowFrame"); }
