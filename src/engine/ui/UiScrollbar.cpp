/*
 * Converts a pointer position along a bar into a value from 0 to 1 and puts the handle at the
 * matching place. Presses and drags take the same path through SetValue, which moves the handle
 * before it raises the event.
 */
#include "engine/ui/UiScrollbar.h"

#include "engine/ui/UiRect.h"

DESCRIBE(engine::UiScrollbar, engine::Behaviour, Handle, Value, OnValueChanged);

namespace engine {

void UiScrollbar::SetValue(float value) {
  value = std::clamp(value, 0.f, 1.f);
  if (value == Value) return;
  Value = value;
  PlaceHandle();
  OnValueChanged.Raise();
}

void UiScrollbar::OnPointerDown(const PointerEvent& event) {
  const Ref<UiRect> bar = node()->GetComponent<UiRect>();
  if (!bar) return;
  const Rect area = bar->LocalRect();
  const float reach = area.width - (Handle ? Handle->Size().x : 0);
  if (reach <= 0) return;
  // Centres the handle under the pointer. On a bar of 200 with a handle of 40, a touch 100 from
  // the left gives (100 - 20) / 160 = 0.5.
  const float x = bar->ScreenToLocal(event.Position).x - area.x - (Handle ? Handle->Size().x / 2 : 0);
  SetValue(x / reach);
}

void UiScrollbar::PlaceHandle() {
  const Ref<UiRect> bar = node()->GetComponent<UiRect>();
  if (!Handle || !bar) return;
  const float reach = bar->LocalRect().width - Handle->Size().x;
  // With anchors and pivot at the left edge, x is simply the gap to the left of the handle.
  Handle->SetAnchors({0, 0.5f}, {0, 0.5f});
  Handle->SetPivot({0, 0.5f});
  Handle->SetAnchoredPosition({Value * reach, 0});
}

}  // namespace engine
