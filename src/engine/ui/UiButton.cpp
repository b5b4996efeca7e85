/*
 * Keeps the ids of the pointers that are inside and down, and derives the button's look from them
 * and from whether it is interactable. Each pointer event updates the lists and calls `ShowState`,
 * which makes a transition only when the derived state differs from `shownState_`.
 */
#include "engine/ui/UiButton.h"

#include "engine/ui/UiGraphic.h"

DESCRIBE(engine::UiButton, engine::Behaviour, OnClick, Interactable, TintedGraphic, Tints);

namespace engine {

bool UiButton::IsInteractable() const {
  const auto forbids = [](Ref<UiGroup> group) { return group->IsEnabled() && !group->Interactable; };
  return Interactable && std::ranges::none_of(GetComponentsInParent<UiGroup>(), forbids);
}

void UiButton::SetInteractable(bool interactable) {
  Interactable = interactable;
  ShowState();
}

UiButton::SelectionState UiButton::CurrentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // The same pointer must be both down and inside. A finger that slides off shows the button
  // unpressed, and pressed again if it returns before a drag or release ends the press.
  if (std::ranges::any_of(down_, [this](int pointer) { return inside_.Contains(pointer); })) {
    return SelectionState::Pressed;
  }
  return inside_.Empty() ? SelectionState::Normal : SelectionState::Highlighted;
}

void UiButton::OnPointerEnter(const PointerEvent& event) {
  if (!inside_.Contains(event.PointerId)) inside_.Add(event.PointerId);
  ShowState();
}

void UiButton::OnPointerExit(const PointerEvent& event) {
  inside_.Remove(event.PointerId);
  ShowState();
}

void UiButton::OnPointerDown(const PointerEvent& event) {
  down_.Add(event.PointerId);
  ShowState();
}

void UiButton::OnPointerUp(const PointerEvent& event) {
  down_.Remove(event.PointerId);
  ShowState();
}

void UiButton::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) OnClick.Raise();
}

void UiButton::OnActivate() { DoStateTransition(shownState_ = CurrentState(), true); }

// An inactive button hears no pointer events, so ids left in the lists would never be removed.
void UiButton::OnDeactivate() {
  inside_.Clear();
  down_.Clear();
  DoStateTransition(shownState_ = SelectionState::Normal, true);
}

void UiButton::DoStateTransition(SelectionState state, bool /*instant*/) {
  if (!TintedGraphic) return;
  // The colour is captured once, and each tint starts from it. Otherwise tints would pile up: 0.82
  // for pressed, then 0.96 of that for highlighted.
  if (!untintedColor_) untintedColor_ = TintedGraphic->color;
  TintedGraphic->color = *untintedColor_ * Tints.at(static_cast<size_t>(state));
}

void UiButton::ShowState() {
  if (IsActiveAndEnabled() && CurrentState() != shownState_) DoStateTransition(shownState_ = CurrentState(), false);
}

}  // namespace engine
