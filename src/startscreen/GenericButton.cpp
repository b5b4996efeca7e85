/*
 * Eases a node's scale after each change of state: `DoStateTransition` sets the start and the
 * goal, and `Tick` moves between them. The derived class adds one event for each transition on
 * top.
 */
#include "startscreen/GenericButton.h"

DESCRIBE(GenericButton, UiButton, OverrideTransform, OverridePressedScale, OnDown);
DESCRIBE(StateChangeCallbackButton, GenericButton);

void GenericButton::OnCreate() {
  UiButton::OnCreate();
  if (!OverrideTransform) OverrideTransform = node();
  if (OverridePressedScale == 0) OverridePressedScale = PRESSED_SCALE;
  m_PreviousState = SelectionState::Normal;
}

void GenericButton::DoStateTransition(SelectionState state, bool instant) {
  // A repeat of the same state does not restart the swell, though the base class still gets the
  // call.
  if (state != m_PreviousState) {
    // The start is the full scale of the state being left, even if it was not reached: with the
    // default 1.2, a release halfway through the swell starts from 1.2, not 1.1.
    m_FromScale = m_PreviousState == SelectionState::Pressed ? OverridePressedScale : NORMAL_SCALE;
    m_TargetScale = state == SelectionState::Pressed ? OverridePressedScale : NORMAL_SCALE;
    m_ScaleTime = 0;
    m_PreviousState = state;
  }
  UiButton::DoStateTransition(state, instant);
}

void GenericButton::Tick() {
  // The cap at 1 holds the goal once `TIME_TO_SCALE` is over. The scale is written every frame, so
  // a scale set elsewhere on this node does not last.
  const float scale = Lerp(m_FromScale, m_TargetScale, std::min(m_ScaleTime / TIME_TO_SCALE, 1.f));
  if (OverrideTransform) OverrideTransform->SetLocalScale(Vec3(scale));
  m_ScaleTime += Time::Delta();
}

void GenericButton::OnPointerDown(const PointerEvent& event) {
  UiButton::OnPointerDown(event);
  OnDown.Raise();
}

void StateChangeCallbackButton::DoStateTransition(SelectionState state, bool instant) {
  GenericButton::DoStateTransition(state, instant);
  switch (state) {
    case SelectionState::Normal: OnNormal.Raise(); break;
    case SelectionState::Highlighted: OnHighlighted.Raise(); break;
    case SelectionState::Pressed: OnPressed.Raise(); break;
    case SelectionState::Disabled: OnDisabled.Raise(); break;
  }
}
