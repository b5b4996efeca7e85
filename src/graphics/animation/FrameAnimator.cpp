/*
 * Keeps a frame number and the time gathered towards the next, and leaves the drawing to a
 * subclass through `AssignFrame`. For each tick the subclass passes the result of `GatherTime` to
 * `AdvanceFrames`, which steps that many frames. Starting anew goes through `Stop` first, because
 * `StartPlay` ignores a running play.
 */
#include "graphics/animation/FrameAnimator.h"

namespace NimbEngine {

DESCRIBE(FrameAnimator, Behaviour, AnimationAsset, AnimationAssetPath, _loop, Reversed, SpeedMultiplier);

// Ten frames with two extra repeats end at 10 * 3 - 1 = 29. An endless play counts as one round
// here.
int FrameAnimator::LastFrame() const { return IsLoaded() ? FrameCount() * (std::max(_loop, 0) + 1) - 1 : 0; }

int FrameAnimator::ClampFrame(int frame) const {
  if (!IsLoaded()) return 0;
  if (_loop >= 0) return Clamp(frame, 0, LastFrame());
  const int remainder = frame % FrameCount();
  // With ten frames, an endless reversed play goes from 10 to 9, which becomes 19, so stepping
  // back stays above zero.
  return Reversed || remainder < 0 ? remainder + FrameCount() : remainder;
}

const SVGMeshResource::Reference& FrameAnimator::CurrentReference() const {
  return _animation->frameReferences[(CurrentIndex() + FrameCount()) % FrameCount()];
}

void FrameAnimator::TakeDefaultAnimation() {
  if (_animation || !AnimationAsset) return;
  SetAnimation(AnimationAsset);
  AnimationAsset->Path = AnimationAssetPath;
}

void FrameAnimator::Restart(bool reversed, float speedMultiplier) {
  Stop();
  Reversed = reversed;
  SpeedMultiplier = speedMultiplier;
  StartPlay();
}

void FrameAnimator::RestartFrom(int frame, bool reversed, float speedMultiplier) {
  StopAtFrame(frame);
  Reversed = reversed;
  SpeedMultiplier = speedMultiplier;
  Jump(frame);  // An endless play numbers its frames by its direction.
  StartPlay();
}

void FrameAnimator::PlayAsset(Ref<MeshAnimationAsset> asset) {
  SetAnimation(asset);
  // Set before the jump, because `ClampFrame` depends on it.
  SetLoop(0);
  Jump(0);
  Play();
}

void FrameAnimator::StartPlay() {
  if (_isPlaying) return;
  AccumulatedTime = 0;
  IsComplete = false;
  _isPlaying = true;
  OnStarted();
}

void FrameAnimator::Stop() {
  if (!_isPlaying) return;
  AccumulatedTime = 0;
  _isPlaying = false;
  OnStopped();
}

void FrameAnimator::StopAtFrame(int frame) {
  Stop();
  Jump(frame);
}

void FrameAnimator::Jump(int frame, float accumulatedTime) {
  if (!_animation) return;
  AccumulatedTime = accumulatedTime;
  CurrentFrame = ClampFrame(frame);
  OnSwitchFrame.Raise(CurrentFrame);
  AssignFrame();
}

int FrameAnimator::GatherTime(float deltaTime) {
  if (!_isPlaying || FrameCount() < 2 || _animation->Interval() <= 0) {
    AccumulatedTime = 0;
    return 0;
  }
  AccumulatedTime += SpeedMultiplier * deltaTime;
  // At an interval of 0.1, a gathered 0.25 gives two frames, and `AdvanceFrames` leaves 0.05.
  return FloorToInt(AccumulatedTime / _animation->Interval());
}

void FrameAnimator::AdvanceFrames(int count) {
  if (count == 0) return;
  // Read before the loop, as listeners may change the animation.
  const float interval = _animation->Interval();
  for (int i = 0; i < count; ++i) {
    // Tested before the step, so the last frame stays up for its whole interval before the play
    // completes.
    if (_loop >= 0 && CurrentFrame == (Reversed ? 0 : LastFrame())) {
      IsComplete = true;
      // Stops before raising the event, so a listener can start another play.
      Stop();
      OnPlayComplete.Raise();
      break;
    }
    CurrentFrame = ClampFrame(CurrentFrame + (Reversed ? -1 : 1));
    AssignFrame();
    OnSwitchFrame.Raise(CurrentFrame);
    OnFrameAdvanced();
  }
  AccumulatedTime -= interval * count;
}

}  // namespace NimbEngine
