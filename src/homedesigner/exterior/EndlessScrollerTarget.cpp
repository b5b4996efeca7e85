/*
 * Passes clicks and drags on a scroller's cell, or on the area around the cells, to the controller
 * given to Init. Every handler first asks Controller(), which gives null before Init and after the
 * owner has gone, so such events do nothing.
 */
#include "homedesigner/exterior/EndlessScrollerTarget.h"

#include "engine/ui/UiRect.h"

DESCRIBE(EndlessScrollerTarget, Behaviour, IsAreaTarget);

void EndlessScrollerTarget::Init(IEndlessScrollerController* owner) {
  controller = owner;
  const auto* object = dynamic_cast<const Object*>(owner);
  // An owner that is no Object leaves this ref empty, and Controller() then gives null.
  ownerObject = object ? Ref<Object>::FromId(object->Id()) : Ref<Object>();
}

Ref<UiRect> EndlessScrollerTarget::RectTransform() {
  if (!rectTransform) rectTransform = GetComponent<UiRect>();
  return rectTransform;
}

void EndlessScrollerTarget::OnPointerClick(const PointerEvent& /*event*/) {
  IEndlessScrollerController* owner = Controller();
  if (!owner) return;
  if (IsAreaTarget) {
    owner->ClickedScrollerArea();
  } else {
    owner->ItemClicked(this);
  }
}

void EndlessScrollerTarget::OnBeginDrag(const PointerEvent& event) {
  if (IEndlessScrollerController* owner = Controller()) owner->BeginDrag(event);
}

void EndlessScrollerTarget::OnDrag(const PointerEvent& event) {
  if (IEndlessScrollerController* owner = Controller()) owner->Drag(event);
}

void EndlessScrollerTarget::OnEndDrag(const PointerEvent& /*event*/) {
  if (IEndlessScrollerController* owner = Controller()) owner->EndDrag();
}
