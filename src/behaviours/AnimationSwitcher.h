#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

class EffectObject;
namespace engine {
class SoundClip;
}

/// Gives a tappable prop several tap animations, exchanged once the playing one has finished.
class AnimationSwitcher : public Behaviour {
 public:
  enum class SwitchType { None, Cycle, ByIndex };
  using SwitchedAnimationDelegate = Event<Ref<AnimationSwitcher>, int /*newIndex*/>;

  SwitchType switchType = SwitchType::None;  ///< Only Cycle listens to the prop's taps.
  List<Ref<MeshAnimationAsset>> animations;
  List<Ref<SoundClip>> individualSounds;  ///< Empty, or one for each animation.
  int currentAnimationIndex = 0;

  SwitchedAnimationDelegate SwitchedAnimation;  ///< After each delayed switch.

  /// Raises no event, and leaves a pending switch pending.
  void SwitchInstant(int index);
  /// Shows this animation after the one playing.
  void Tapped(int index);
  /// The cycle step: the next animation, after the one playing.
  void Tapped();
  void SwitchAnimation();
  int GetCurrentIndex() const { return currentAnimationIndex; }
  /// Shows nothing until the next switch.
  void SetCurrentIndex(int i) { currentAnimationIndex = i; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
  void ShowCurrent();
  void WaitForPlayingAnimation();

  Ref<EffectObject> effectObject_;
  bool listening_ = false;
  float postAnimationTimer_ = 0;  ///< Seconds.
  bool hasTapped_ = false;
};
