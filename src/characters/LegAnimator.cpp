// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/LegAnimator.h"

auto LegAnimator::OnCreate() -> void { NotBuiltYet("LegAnimator::OnCreate"); }
auto LegAnimator::CopyFrom(const LegAnimator& /*other*/) -> void { NotBuiltYet("LegAnimator::CopyFrom"); }
auto LegAnimator::Animate(LegStateEnum /*state*/, DirectionX /*bedDirection*/) -> void {
  NotBuiltYet("LegAnimator::Animate");
}
auto LegAnimator::OnChangedDirection(Draggable::HorizontalDirection /*newDirection*/) -> void {
  NotBuiltYet("LegAnimator::OnChangedDirection");
}
auto LegAnimator::SubscribeToMirroring(Draggable& /*drag*/) -> void {
  NotBuiltYet("LegAnimator::SubscribeToMirroring");
}
auto LegAnimator::UnsubscribeToMirroring(Draggable& /*drag*/) -> void {
  NotBuiltYet("LegAnimator::UnsubscribeToMirroring");
}
auto LegAnimator::LieDown(DirectionX /*bedDirection*/) -> void { NotBuiltYet("LegAnimator::LieDown"); }
auto LegAnimator::PlaceOnSki(bool /*headingLeft*/) -> void { NotBuiltYet("LegAnimator::PlaceOnSki"); }
