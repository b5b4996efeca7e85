/*
 * Drives a HUD button's size, tap and visibility. Two scales are kept apart, one for the finger
 * and one for showing and hiding, and RefreshScale multiplies them into the transform, so a press
 * and a pop can overlap. The finger's scale moves on in ManagedTick, the other by a tween.
 */
#include "globemap/GlobeMapUIBaseButton.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Tweens.h"
#include "frame/BehaviourUpdater.h"
#include "frame/LoadingManager.h"
#include "frame/ResourcePackageMap.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(GlobeMapUIBaseButton, CountedBehaviour, overrideTapAudio);
DESCRIBE_METHODS(GlobeMapUIBaseButton, OnPress, OnExit, OnRelease);

namespace {

constexpr float kPressFollowRate = 5;  ///< Per second.
constexpr float kShowTime = 1;         ///< Seconds.
constexpr float kHideTime = 0.3f;
constexpr float kMostVisibleBeforeShow = 1.5f;

}  // namespace

void GlobeMapUIBaseButton::OnCreate() { buttonAnimation = GetComponent<AnimationPlayer>(); }

void GlobeMapUIBaseButton::OnActivate() { BehaviourUpdater::TickBehaviours.Add(this); }

void GlobeMapUIBaseButton::OnDeactivate() { BehaviourUpdater::TickBehaviours.Remove(this); }

// OnExit clears hasTouch, so a finger that slid off before lifting does not count as a tap.
void GlobeMapUIBaseButton::OnRelease() {
  if (LoadingManager::LockGuiInteractions || !hasTouch) return;
  if (buttonAnimation) buttonAnimation->Play();
  Ref<SoundClip> clip = overrideTapAudio;
  if (!clip && ResourcePackageMap::IsPresent()) clip = ResourcePackageMap::Instance()->GUIButtonBack;
  if (clip) AudioManager::Play(AudioParams::Create(clip));
  Action();
}

void GlobeMapUIBaseButton::ManagedTick() {
  CountedBehaviour::ManagedTick();
  const Vec3 target(hasTouch ? BIG_SCALE : DEFAULT_SCALE);
  // With visibilityScale at 1, a press and a frame of 0.02 seconds take the scale from 1 to 1.02,
  // a tenth of the way to 1.2.
  interactivityScale = Lerp(transform()->LocalScale(), target, Time::Delta() * kPressFollowRate);
  RefreshScale();
}

void GlobeMapUIBaseButton::RefreshScale() { transform()->SetLocalScale(interactivityScale * visibilityScale); }

void GlobeMapUIBaseButton::Show(bool immediate) {
  if (isShown) return;
  isShown = true;
  visibilityTween.Kill();
  if (immediate) {
    // Nothing is written to the transform here; the next ManagedTick applies it.
    visibilityScale = Vec3(1);
    return;
  }
  // An interrupted tween can leave a value outside its end points, so the new one starts from a
  // bounded scale.
  visibilityScale = glm::clamp(visibilityScale, Vec3(0), Vec3(kMostVisibleBeforeShow));
  TweenVisibility(Vec3(1), kShowTime, Ease::OutElastic, OVERSHOOT);
}

void GlobeMapUIBaseButton::Hide(bool immediate) {
  if (!isShown) return;
  isShown = false;
  visibilityTween.Kill();
  if (immediate) {
    visibilityScale = Vec3(0);
    return;
  }
  visibilityScale = glm::min(visibilityScale, Vec3(1));
  TweenVisibility(Vec3(0), kHideTime, Ease::InBack, kDefaultOvershoot);
}

void GlobeMapUIBaseButton::TweenVisibility(Vec3 end, float duration, Ease ease, float overshoot) {
  // The handle is kept so that Show and Hide can kill each other's tween.
  visibilityTween = Tweens::Field(this, visibilityScale, end, duration)
                        .SetEase(ease, overshoot)
                        .OnUpdate(this, &GlobeMapUIBaseButton::RefreshScale);
}
