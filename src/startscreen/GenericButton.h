#pragma once

#include "engine/Engine.h"
#include "engine/ui/UiButton.h"

/// The standard button of the interface: it swells while pressed, and tells when a finger goes down on it.
class GenericButton : public UiButton {
 public:
  using ButtonDownEvent = BoundEvent;

  static constexpr float PRESSED_SCALE = 1.2f;
  static constexpr float NORMAL_SCALE = 1.0f;
  static constexpr float TIME_TO_SCALE = 0.1f;  ///< Seconds.

  Ref<Node> OverrideTransform;     ///< What swells; its own node when none.
  float OverridePressedScale = 0;  ///< 0 is `PRESSED_SCALE`.
  ButtonDownEvent OnDown;

  void OnPointerDown(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  void Tick() override;

  float m_TargetScale = NORMAL_SCALE;
  float m_FromScale = NORMAL_SCALE;
  float m_ScaleTime = 0;  ///< Seconds since the last change of state.
  SelectionState m_PreviousState = SelectionState::Normal;
};

/// A `GenericButton` that announces each look that it takes.
class StateChangeCallbackButton : public GenericButton {
 public:
  using OnPressedCallback = Event<>;
  using OnNormalCallback = Event<>;
  using OnDisabledCallback = Event<>;
  using OnHighlightedCallback = Event<>;

  OnPressedCallback OnPressed;
  OnNormalCallback OnNormal;
  OnDisabledCallback OnDisabled;
  OnHighlightedCallback OnHighlighted;

 protected:
  void DoStateTransition(SelectionState state, bool instant) override;
};
