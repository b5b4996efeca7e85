#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "presentation/sound/AudioParameters.h"

namespace engine {
class Camera;
class PointerTrigger;
class UiRect;
struct PointerEvent;
}  // namespace engine

/// Asks before something that cannot be undone: the knob must be dragged to the end of its track, against a
/// resistance, and springs back when it is let go short of it.
class SlideToConfirmWindow : public Behaviour {
 public:
  static constexpr float LERP_TO_TARGET_RATE = 7;
  static constexpr float RETURN_TO_START_RATE = 30;
  static constexpr double kConfirmingPosition = 0.99;

  BoundEvent onOpenListeners;
  Ref<Node> mainPanel;  ///< The window heeds the knob only while this is active.
  Ref<Camera> overrideCamera;
  Vec2 startPosition, endPosition;  ///< The knob's local place at the ends of the track.
  Ref<UiRect> dragArea;             ///< The track: its width is the whole drag.
  Ref<PointerTrigger> draggableObject;
  AnimationCurve resistanceCurve;  ///< From the drag's progress to the knob's, both from 0 to 1.
  BoundEvent onConfirmAdditionalListeners;
  BoundEvent onCancelAdditionalListeners;
  float ConfirmCloseDelay = 0;  ///< Seconds.
  float ConfirmDelay = 0;       ///< Seconds.
  /// When content binds it, it closes the window in place of deactivating it.
  BoundEvent overrideOnCloseListeners;
  AudioParameters beginDragAudio, endDragAudio, confirmAudio;
  std::optional<AudioParameters> loopingDragAudio;

  void Open(Action<> onConfirm, Action<> onCancel);
  void Drag(const PointerEvent& event);
  void PointerDown(const PointerEvent& event, bool down);
  /// From the window's cancel control.
  void Cancel();
  bool HasInteracted() const { return hasInteracted; }
  float Progress() const { return normalizedDragEvaluation; }
  /// The drag's looping sound while it plays.
  Ref<AudioParams> LoopingDragSound() const { return loopingAudioRuntime; }

 protected:
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
  Vec2 GetRectPosition(Vec2 screenPosition) const;
  float GetDragProgression() const;
  void Evaluate();
  void Confirm();
  void Close();
  void StopLoopingAudio();
  Routine RunAfter(float seconds, Action<> action);
  Routine CloseAfter(float seconds);

  Action<> onConfirm, onCancel;
  Ref<Camera> camera;
  bool pointerDown = false;
  bool hasInteracted = false;
  float normalizedDragEvaluation = 0;
  float targetDragEvaluation = 0;
  Vec2 startTouchPosition, currentTouchPosition;
  Ref<AudioParams> loopingAudioRuntime;
};
