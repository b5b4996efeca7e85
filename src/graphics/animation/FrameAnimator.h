#pragma once

#include "graphics/animation/MeshAnimationAsset.h"

namespace NimbEngine {

/// Counts through the frames of a `MeshAnimationAsset`, for `MeshAnimator` and `UISvgAnimator`. Frame numbers run on
/// past the frame count while a play repeats; the index is that of the drawing shown.
class FrameAnimator : public Behaviour {
 public:
  Ref<MeshAnimationAsset> AnimationAsset;  ///< The animation to start with.
  std::string AnimationAssetPath;
  int _loop = 0;  ///< Extra repeats of a play; negative for ever. Code uses `SetLoop`.

  // Setting these shows nothing and raises nothing.
  bool Reversed = false;
  float SpeedMultiplier = 0;
  float AccumulatedTime = 0;  ///< Seconds gathered towards the next frame.
  int CurrentFrame = 0;
  bool IsComplete = false;  ///< The last play ran to its end.

  Event<int> OnSwitchFrame;  ///< Given the frame number.
  Event<> OnPlayComplete;

  Ref<MeshAnimationAsset> Animation() const { return _animation; }
  /// Neither jumps nor shows a frame.
  virtual void SetAnimation(Ref<MeshAnimationAsset> animation) { _animation = animation; }
  int Loop() const { return _loop; }
  void SetLoop(int loop) { _loop = std::max(loop, -1); }
  bool IsPlaying() const { return _isPlaying; }

  /// Whether there is an animation with frames. Without one, the four that follow give 0.
  bool IsLoaded() const { return FrameCount() > 0; }
  int LastIndex() const { return std::max(FrameCount() - 1, 0); }
  int LastFrame() const;
  int CurrentIndex() const { return IsLoaded() ? CurrentFrame % FrameCount() : 0; }
  int ClampFrame(int frame) const;

  /// Goes on from the current frame.
  void Play(float speedMultiplier = 1) { Restart(false, speedMultiplier); }
  void PlayReversed(float speedMultiplier = 1) { Restart(true, speedMultiplier); }
  void PlayFromFrame(int frame, float speedMultiplier = 1) { RestartFrom(frame, false, speedMultiplier); }
  void PlayReversedFromFrame(int frame, float speedMultiplier = 1) { RestartFrom(frame, true, speedMultiplier); }
  /// Plays it once from its start.
  virtual void PlayAsset(Ref<MeshAnimationAsset> asset);
  /// Plays with the direction and speed as they are. Nothing while playing.
  void StartPlay();
  /// Keeps the frame.
  void Stop();
  void StopAtFrame(int frame);
  /// Shows a frame, playing or not.
  virtual void Jump(int frame, float accumulatedTime = 0);

 protected:
  int FrameCount() const { return _animation ? _animation->frameReferences.Count() : 0; }
  /// The drawing of the current frame. The animator must be loaded.
  const SVGMeshResource::Reference& CurrentReference() const;
  void TakeDefaultAnimation();
  /// Gathers time, and gives the number of frames that are due, which is negative when time is owed.
  int GatherTime(float deltaTime);
  void AdvanceFrames(int count);

  virtual void AssignFrame() = 0;
  virtual void OnStarted() {}
  virtual void OnStopped() {}
  virtual void OnFrameAdvanced() {}

  bool _isPlaying = false;

 private:
  void Restart(bool reversed, float speedMultiplier);
  void RestartFrom(int frame, bool reversed, float speedMultiplier);

  Ref<MeshAnimationAsset> _animation;
};

}  // namespace NimbEngine
