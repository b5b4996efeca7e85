#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"
#include "presentation/sound/AudioParameters.h"

class TouchInputParser;
struct VTouch;

/// Plays a two-part animation at every full hour of the device's clock, and on a tap when asked to.
class PlayAnimationAtFullHour : public Behaviour {
 public:
  Ref<MeshAnimator> animator;
  Ref<MeshAnimationAsset> startAnimation, endAnimation;
  AudioParameters animationSfx;  ///< Played with the first part.
  bool playOnTap = false;

  void PlayOnTap(const VTouch& touch, bool inside);
  bool IsPlaying() const { return animationSequence_.IsRunning(); }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
  void StartSequence();
  void PlayPart(Ref<MeshAnimationAsset> part);
  Routine Sequence();

  bool hasPlayed_ = false;  ///< In the present full-hour window.
  Ref<TouchInputParser> touchParser_;
  Routine animationSequence_;
};
