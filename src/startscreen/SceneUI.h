#pragma once

#include "engine/Engine.h"

namespace engine {
class UiButton;
class UiLayoutGroup;
class UiRect;
}  // namespace engine

/// The small bar of buttons over a location: the way back, the record button and, in seasonal places, the season's
/// toggle. It slides out of view and back.
class SceneUI : public Behaviour {
 public:
  static constexpr float ShowHideDuration = 0.35f;  ///< Seconds.
  static constexpr float kRecordButtonHeldScale = 1.2f;
  static constexpr float kRecordButtonGrowRate = 5;  ///< A second.

  Ref<UiRect> buttonsContainer;  ///< With a child "ButtonsRight" that has a horizontal layout group.
  Ref<UiButton> backButton;
  Ref<Node> startButton;  ///< The record button's node.
  Ref<UiButton> seasonalButton;

  /// `duration` is not heard: the bar always takes `ShowHideDuration`.
  void ShowButtons(float duration = ShowHideDuration, float delay = 0);
  void HideButtons(float duration = ShowHideDuration, float delay = 0);
  /// One frame's worth of a held press.
  void HoldRecordButton();
  void DisableRecordButton();
  /// For good: recording has begun.
  void RemoveRecordButton();
  /// Beyond the padding that the bar was made with, in the canvas's units.
  void SetRightButtonsOffset(int offset);
  Vec2 VisiblePosition() const { return buttonsContainerVisiblePosition; }
  Vec2 HiddenPosition() const { return buttonsContainerHiddenPosition; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Ref<UiLayoutGroup> buttonsRightLayoutGroup;
  int buttonsRightDefaultPadding = 0;
  Vec2 buttonsContainerVisiblePosition;
  Vec2 buttonsContainerHiddenPosition;
  Ref<UiButton> StartButton() const;
};
