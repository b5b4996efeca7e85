/*
 * Ties sounds, visibility, renderers and touch areas to frames of the animation on the same node.
 * Each LateTick compares the current frame with the last one and passes the events concerned to
 * Evaluate, which either applies an event through DoStuff or undoes it through RevertDoStuff. The
 * last frame is shared by all events, while each event remembers its own switch state and whether
 * it has been undone.
 */
#include "behaviours/DoStuffOnAnimationFrame.h"

#include "engine/render/MeshRenderer.h"
#include "frame/LoadingManager.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/ComponentContainer.h"
#include "objects/Container.h"
#include "placement/TouchInputParser.h"
#include "presentation/scenery/SceneObject.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(DoStuffOnAnimationFrame::FrameEvent::DirectionEnum, Forward, Reverse, Both);
DESCRIBE_ENUM(DoStuffOnAnimationFrame::FrameEvent::TouchAreaType, Default, Alternative);
DESCRIBE(DoStuffOnAnimationFrame::FrameEvent, void, Frame, ShouldResetOnWrongFrame, ShouldResetOnAnimationStop,
         ResetOnStart, ResetIfThisTapStateWrong, RequiredTappableState, AnimationDirection, ShouldResetOnDisable,
         EnableRenderer, RendererToEnable, UseTappableState, TappableState, PlaySound, ToggleState, ToggleObject,
         ToggleContainer, InputParserToChangeArea, ChangeToArea, IgnoreOnStart);
DESCRIBE(DoStuffOnAnimationFrame, Behaviour, IsStepAnimation, AllEvents);

using FrameEvent = DoStuffOnAnimationFrame::FrameEvent;

void DoStuffOnAnimationFrame::OnCreate() {
  // LateTick reads the animator without a check, so the node must have one; the SceneObject is
  // optional.
  animator_ = GetComponent<MeshAnimator>();
  so_ = GetComponent<SceneObject>();
  for (FrameEvent& frameEvent : AllEvents) frameEvent.PlaySound.MyTransform = transform();
}

void DoStuffOnAnimationFrame::OnFirstFrame() {
  for (FrameEvent& frameEvent : AllEvents) {
    if (frameEvent.ResetOnStart) Revert(frameEvent);
    // Marks the current frame as already seen. As oldFrame_ is shared, one event with this flag
    // holds back the others as well.
    if (frameEvent.IgnoreOnStart) oldFrame_ = animator_->CurrentFrame;
  }
}

void DoStuffOnAnimationFrame::OnDeactivate() {
  if (LoadingManager::IsLoadingScene) return;
  for (FrameEvent& frameEvent : AllEvents) {
    if (frameEvent.ShouldResetOnDisable) Revert(frameEvent);
  }
}

// An unchanged frame ends the pass, unless the event watches a switch that has changed meanwhile.
void DoStuffOnAnimationFrame::LateTick() {
  const int current = animator_->CurrentFrame;
  for (FrameEvent& frameEvent : AllEvents) {
    if (current == oldFrame_) {
      const Ref<EffectObject> watched = frameEvent.ResetIfThisTapStateWrong;
      // This ends the loop for the events further down the list too, so their order matters while
      // the frame stands still.
      if (!watched || watched->Tappable.State == frameEvent.LastRecordedTapState) break;
    } else if ((frameEvent.AnimationDirection == FrameEvent::DirectionEnum::Forward && animator_->Reversed) ||
               (frameEvent.AnimationDirection == FrameEvent::DirectionEnum::Reverse && !animator_->Reversed)) {
      // An event for the other direction is neither applied nor undone; it stays as it was.
      continue;
    }
    Evaluate(frameEvent, current);
  }
  // Recorded after the loop, because the comparisons above need the values of the previous pass.
  oldFrame_ = animator_->CurrentFrame;
  for (FrameEvent& frameEvent : AllEvents) {
    if (frameEvent.ResetIfThisTapStateWrong) {
      frameEvent.LastRecordedTapState = frameEvent.ResetIfThisTapStateWrong->Tappable.State;
    }
  }
}

void DoStuffOnAnimationFrame::Evaluate(FrameEvent& frameEvent, int current) {
  // Sampled once, before anything is started or stopped, and used by both DoStuff and Revert.
  frameEvent.isPlaying = frameEvent.PlaySound.IsPlaying();
  // A slow frame can skip animation frames: going from 4 to 7 still triggers an event on 5. An
  // oldFrame_ of -1 is no real starting point, so a jump from there does not count.
  const bool passedOver = current > frameEvent.Frame && oldFrame_ < frameEvent.Frame && oldFrame_ != -1;
  const bool hit = current == frameEvent.Frame || passedOver;
  // Without ShouldResetOnWrongFrame any frame will do, and the event is applied at each change of
  // frame. A step animation passes the stop test even when it is not playing.
  bool ok = (!frameEvent.ShouldResetOnAnimationStop || animator_->IsPlaying() || IsStepAnimation) &&
            (hit || !frameEvent.ShouldResetOnWrongFrame);
  if (frameEvent.ResetIfThisTapStateWrong) {
    ok = ok && frameEvent.ResetIfThisTapStateWrong->Tappable.State == frameEvent.RequiredTappableState;
  }
  // The node's own switch has a say only while it is enabled; otherwise this condition is passed
  // over.
  if (frameEvent.UseTappableState && so_ && so_->Tappable.IsEnabled()) {
    ok = ok && so_->Tappable.State == frameEvent.TappableState;
  }
  if (ok) {
    DoStuff(frameEvent);
  } else {
    RevertDoStuff(frameEvent);
  }
}

void DoStuffOnAnimationFrame::DoStuff(FrameEvent& frameEvent) {
  // A sound that is still running is not started a second time, as this may be called on many
  // frames in a row.
  if (!frameEvent.isPlaying) frameEvent.PlaySound.Play();
  // With a ToggleState of `On` the object is shown here and hidden by Revert; with another state
  // it is the other way round.
  ShowToggled(frameEvent, frameEvent.ToggleState == TappableObject::StateEnum::On);
  if (frameEvent.EnableRenderer && frameEvent.RendererToEnable) {
    frameEvent.RendererToEnable->GetComponent<MeshRenderer>()->SetEnabled(true);
  }
  if (Ref<TouchInputParser> parser = frameEvent.InputParserToChangeArea) {
    if (frameEvent.ChangeToArea == FrameEvent::TouchAreaType::Alternative) {
      parser->ActivateAlternativeArea();
    } else {
      parser->ActivateDefaultTouchArea();
    }
  }
  frameEvent.hasReset = false;
}

void DoStuffOnAnimationFrame::RevertDoStuff(FrameEvent& frameEvent) {
  // Undoes an event once, until DoStuff applies it again. Without this, each wrong frame would
  // override what other code has done to the same objects since. OnFirstFrame and OnDeactivate
  // call Revert directly and so undo it regardless.
  if (!frameEvent.hasReset) Revert(frameEvent);
}

// One-shot sounds are left to play out.
void DoStuffOnAnimationFrame::Revert(FrameEvent& frameEvent) {
  const Ref<AudioParams> request = frameEvent.PlaySound.GetAudioParams();
  if (frameEvent.isPlaying && request && request->Loop) frameEvent.PlaySound.Stop();
  ShowToggled(frameEvent, frameEvent.ToggleState != TappableObject::StateEnum::On);
  if (frameEvent.EnableRenderer && frameEvent.RendererToEnable) {
    frameEvent.RendererToEnable->GetComponent<MeshRenderer>()->SetEnabled(false);
  }
  if (Ref<TouchInputParser> parser = frameEvent.InputParserToChangeArea) {
    // The mirror of DoStuff: an event that switches to one area goes back to the other.
    if (frameEvent.ChangeToArea == FrameEvent::TouchAreaType::Alternative) {
      parser->ActivateDefaultTouchArea();
    } else {
      parser->ActivateAlternativeArea();
    }
  }
  frameEvent.hasReset = true;
}

void DoStuffOnAnimationFrame::ShowToggled(FrameEvent& frameEvent, bool shown) {
  // Acts only on a real change, so repeated calls do not recalculate the thickness each time. The
  // calculation comes after SetActive so that it sees the new state.
  if (Ref<Node> object = frameEvent.ToggleObject; object && object->IsActiveSelf() != shown) {
    object->SetActive(shown);
    if (Ref<ComponentContainer> cc = object->GetComponent<ComponentContainer>())
      cc->DepthSorting.CalculateBaseThickness();
  }
  if (Ref<Container> container = frameEvent.ToggleContainer; container && container->IsEnabled() != shown) {
    container->SetContentsActive(shown);
  }
}
