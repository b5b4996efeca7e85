// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/CEMenuSwipePanel.h"

auto CEMenuSwipePanel::OnDrag(const PointerEvent& /*event*/) -> void { NotBuiltYet("CEMenuSwipePanel::OnDrag"); }
