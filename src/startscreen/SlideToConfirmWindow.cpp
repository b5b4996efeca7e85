/*
 * Pointer events only record where the finger is and whether it is down; Tick turns that into a
 * smoothed progress, and Evaluate sends the progress through the resistance curve, places the knob
 * and confirms near the end. Open must come first, since it sets the callbacks and clears the
 * state of the last use. Confirming or cancelling sets hasInteracted, which shuts out the other
 * and stops Tick's work until the next Open. Both ways end in Close, at once for a cancel and
 * after a delay for a confirmation.
 */
#include "startscreen/SlideToConfirmWindow.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/UiRect.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(SlideToConfirmWindow, Behaviour, onOpenListeners, mainPanel, overrideCamera, startPosition, endPosition,
         dragArea, draggableObject, resistanceCurve, onConfirmAdditionalListeners, onCancelAdditionalListeners,
         ConfirmCloseDelay, ConfirmDelay, overrideOnCloseListeners, beginDragAudio, endDragAudio, loopingDragAudio,
         confirmAudio);
DESCRIBE_METHODS(SlideToConfirmWindow, Cancel);

namespace {

void PlayOnce(const AudioParameters& sound) {
  // A sound with neither a clip nor a path was left unset in the content, so there is nothing to
  // request.
  if (!sound.Clip && sound.AudioClipPath.empty()) return;
  if (Ref<AudioParams> request = AudioParams::CreateFromParameters(sound)) AudioManager::Play(request);
}

}  // namespace

void SlideToConfirmWindow::OnFirstFrame() {
  if (draggableObject) {
    draggableObject->On(PointerEventType::Drag).Add(this, &SlideToConfirmWindow::Drag);
    draggableObject->On(PointerEventType::Down).Add(this, [this](const PointerEvent& event) {
      PointerDown(event, true);
    });
    draggableObject->On(PointerEventType::Up).Add(this, [this](const PointerEvent& event) {
      PointerDown(event, false);
    });
  }
  // Fixed once here; a camera that becomes the main one later is not picked up.
  camera = overrideCamera ? overrideCamera : Camera::Main();
}

void SlideToConfirmWindow::OnDeactivate() {
  // A finger may still hold the knob when the window closes, and no pointer-up will come to end the sound.
  StopLoopingAudio();
  pointerDown = false;
}

void SlideToConfirmWindow::Open(Action<> confirm, Action<> cancel) {
  onConfirm = confirm;
  onCancel = cancel;
  hasInteracted = false;
  onOpenListeners.Raise();
  normalizedDragEvaluation = targetDragEvaluation = 0;
  startTouchPosition = currentTouchPosition = {};
  if (draggableObject) {
    const Vec3 place = draggableObject->node()->LocalPosition();
    draggableObject->node()->SetLocalPosition({startPosition, place.z});
  }
  // With the progress at 0, this puts the knob where the curve starts, before the first Tick.
  Evaluate();
}

Vec2 SlideToConfirmWindow::GetRectPosition(Vec2 screenPosition) const {
  // On an overlay canvas the world is the screen itself; otherwise the camera finds the point.
  Ref<Canvas> canvas = Canvas::Of(dragArea->node());
  const Vec3 world = canvas && canvas->IsOverlay() ? Vec3(screenPosition, 0)
                     : camera                      ? camera->ScreenToWorld(Vec3(screenPosition, 0))
                                                   : Vec3(screenPosition, 0);
  const Vec3 local = dragArea->node()->InverseTransformPoint(world);
  return {local.x, local.y};
}

void SlideToConfirmWindow::Drag(const PointerEvent& event) { currentTouchPosition = GetRectPosition(event.Position); }

void SlideToConfirmWindow::PointerDown(const PointerEvent& event, bool down) {
  pointerDown = down;
  if (down) {
    // Both points start out equal, so a press without movement gives a progress of 0 wherever on
    // the knob the finger lands.
    startTouchPosition = currentTouchPosition = GetRectPosition(event.Position);
    PlayOnce(beginDragAudio);
  } else {
    PlayOnce(endDragAudio);
  }
  if (!loopingDragAudio) return;
  if (down) {
    // The handle is about to be overwritten, and a loop still playing under the old one could then
    // no longer be stopped.
    StopLoopingAudio();
    loopingAudioRuntime = AudioParams::CreateFromParameters(*loopingDragAudio);
    if (loopingAudioRuntime) AudioManager::Play(loopingAudioRuntime);
  } else {
    StopLoopingAudio();
  }
}

void SlideToConfirmWindow::StopLoopingAudio() {
  if (loopingAudioRuntime) AudioManager::Stop(loopingAudioRuntime);
  loopingAudioRuntime = {};
}

float SlideToConfirmWindow::GetDragProgression() const {
  // Only horizontal travel counts, measured in the track's own space: on a track 400 wide, a drag
  // from x = 50 to x = 150 gives 0.25. Dragging left of the starting point stays at 0.
  return Clamp01(InverseLerp(0.f, dragArea->Size().x, currentTouchPosition.x - startTouchPosition.x));
}

void SlideToConfirmWindow::Tick() {
  if (!mainPanel || !mainPanel->IsActiveInHierarchy() || hasInteracted) return;
  const float dt = Time::Delta();
  if (pointerDown) {
    // Two smoothing steps follow each other: the target chases the finger, and the knob's progress
    // chases the target more slowly. With a frame of 0.02 s and the finger at 0.5, the target goes
    // from 0 to 0.49 (factor 0.98), and the progress from 0 to about 0.069 (factor 0.14). On
    // release the target falls back to 0 and the progress follows it.
    targetDragEvaluation =
        Lerp(targetDragEvaluation, GetDragProgression(), dt * LERP_TO_TARGET_RATE * LERP_TO_TARGET_RATE);
  } else {
    targetDragEvaluation = Lerp(targetDragEvaluation, 0.f, dt * RETURN_TO_START_RATE);
  }
  normalizedDragEvaluation = Lerp(normalizedDragEvaluation, targetDragEvaluation, dt * LERP_TO_TARGET_RATE);
  Evaluate();
}

void SlideToConfirmWindow::Evaluate() {
  const float x = resistanceCurve.Evaluate(normalizedDragEvaluation);
  if (draggableObject) {
    const Vec3 place = draggableObject->node()->LocalPosition();
    // The clamp keeps the knob on its track even where the curve goes outside 0 to 1.
    draggableObject->node()->SetLocalPosition({Lerp(startPosition, endPosition, Clamp01(x)), place.z});
  }
  // The curve's output decides, not the finger's position, so a finger already at the end still
  // has to wait for the smoothed progress to catch up.
  if (static_cast<double>(x) > kConfirmingPosition) {
    Confirm();
    // Forgets the press, so that a window opened again does not go on dragging with the finger
    // that confirmed it.
    pointerDown = false;
  }
}

void SlideToConfirmWindow::Confirm() {
  if (hasInteracted) return;
  onConfirmAdditionalListeners.Raise();
  // The routine takes the action by value and so holds its own copy, which Close does not empty
  // when it clears onConfirm.
  StartRoutine(RunAfter(ConfirmDelay, onConfirm));
  StartRoutine(CloseAfter(ConfirmCloseDelay));
  hasInteracted = true;
  PlayOnce(confirmAudio);
}

Routine SlideToConfirmWindow::RunAfter(float seconds, Action<> action) {
  co_await Seconds{seconds};
  action();
}

Routine SlideToConfirmWindow::CloseAfter(float seconds) {
  co_await Seconds{seconds};
  Close();
}

void SlideToConfirmWindow::Cancel() {
  if (hasInteracted) return;
  hasInteracted = true;
  onCancelAdditionalListeners.Raise();
  // Must run before Close, which empties the callback.
  onCancel();
  Close();
}

void SlideToConfirmWindow::Close() {
  onConfirm = {};
  onCancel = {};
  StopLoopingAudio();
  if (overrideOnCloseListeners.Empty()) {
    node()->SetActive(false);
  } else {
    overrideOnCloseListeners.Raise();
  }
}
