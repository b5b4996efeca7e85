// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/ArmAnimator.h"

auto ArmAnimator::Animate(ArmStateEnum /*state*/, DirectionX /*bedDirection*/) -> void {
  NotBuiltYet("ArmAnimator::Animate");
}
