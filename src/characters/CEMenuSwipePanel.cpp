#include "characters/CEMenuSwipePanel.h"

#include "characters/CEMenu.h"
#include "engine/window/Screen.h"

DESCRIBE(CEMenuSwipePanel, Behaviour);

namespace {

constexpr float kSwipeDistance = 0.04f;  // Of the screen's width.

}  // namespace

void CEMenuSwipePanel::OnFirstFrame() { menu_ = GetComponentInParent<CEMenu>(); }

/// A finger that keeps going swipes again, once the pages have settled.
void CEMenuSwipePanel::OnDrag(const PointerEvent& event) {
  const float dx = (event.Position.x - event.PressPosition.x) / static_cast<float>(Screen::Width());
  if (std::abs(dx) < kSwipeDistance || !menu_) return;
  menu_->Swipe(dx < 0);
}
