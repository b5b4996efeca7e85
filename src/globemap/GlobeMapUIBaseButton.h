#pragma once

#include "engine/animation/Tween.h"
#include "frame/CountedBehaviour.h"

namespace engine {
class AnimationPlayer;
class SoundClip;
}  // namespace engine

/// A button of the globe map's HUD: it swells under the finger, pops in and out elastically, and clicks when tapped.
class GlobeMapUIBaseButton : public CountedBehaviour {
 public:
  static constexpr float OVERSHOOT = 0.5f;
  static constexpr float BIG_SCALE = 1.2f;
  static constexpr float DEFAULT_SCALE = 1.0f;

  Ref<SoundClip> overrideTapAudio;

  /// The handlers of the button's pointer down, exit and up; a banner over the button forwards its own.
  void OnPress() { hasTouch = true; }
  void OnExit() { hasTouch = false; }
  void OnRelease();

  virtual void Action() = 0;
  virtual void Show(bool immediate);
  virtual void Hide(bool immediate);
  bool IsVisible() const { return isShown; }
  void RefreshScale();

  void ManagedTick() override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnCreate() override;

  Ref<AnimationPlayer> buttonAnimation;
  bool hasTouch = false;
  Vec3 interactivityScale{1};
  Vec3 visibilityScale{1};
  Tween visibilityTween;
  bool isShown = false;

 private:
  void TweenVisibility(Vec3 end, float duration, Ease ease, float overshoot);
};
