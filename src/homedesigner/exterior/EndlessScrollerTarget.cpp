#include "homedesigner/exterior/EndlessScrollerTarget.h"

#include "engine/ui/UiRect.h"

DESCRIBE(EndlessScrollerTarget, Behaviour, IsAreaTarget);

Ref<UiRect> EndlessScrollerTarget::RectTransform() {
  if (!rectTransform) rectTransform = GetComponent<UiRect>();
  return rectTransform;
}

void EndlessScrollerTarget::OnPointerClick(const PointerEvent& /*event*/) {
  if (!controller) return;
  if (IsAreaTarget) {
    controller->ClickedScrollerArea();
  } else {
    controller->ItemClicked(this);
  }
}

void EndlessScrollerTarget::OnBeginDrag(const PointerEvent& event) {
  if (controller) controller->BeginDrag(event);
}

void EndlessScrollerTarget::OnDrag(const PointerEvent& event) {
  if (controller) controller->Drag(event);
}

void EndlessScrollerTarget::OnEndDrag(const PointerEvent& /*event*/) {
  if (controller) controller->EndDrag();
}
