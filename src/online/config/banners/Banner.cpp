/*
 * Draws a flag that springs out beside a button and folds away again. ShowBanner and FoldBanner
 * only set the debounced folded state; ManagedTick, which runs while the banner is active, starts
 * the tweens once that state has settled. Both directions move the same transform, so the running
 * tweens are killed before new ones start. Each activation begins again from the folded pose.
 */
#include "online/config/banners/Banner.h"

#include "engine/animation/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UiRect.h"
#include "frame/BehaviourUpdater.h"

namespace Banners {

DESCRIBE_ENUM(Banner::Side, Left, Right);
DESCRIBE(Banner, CountedBehaviour, button, bannerTransform, particles, setPosition, closeButton, side);

constexpr float kFoldedDegrees = 30;

// Seconds.
constexpr float kFoldTime = 0.3f;
constexpr float kWidenTime = 0.5f;
constexpr float kHeightenTime = 0.45f;
constexpr float kStraightenTime = 0.35f;
constexpr float kCloseButtonTime = 0.5f;

void Banner::OnActivate() {
  CountedBehaviour::OnActivate();
  bannerTransform->SetLocalScale({0, 0, 1});
  bannerTransform->SetEulerAngles({0, 0, kFoldedDegrees});
  if (particles) particles->Stop();
  // A fresh debounce drops a request left from an earlier activation, so the state agrees with the
  // folded pose set above.
  bannerIsFolded_ = Debounce(kDebounceTime, true);
  BehaviourUpdater::TickBehaviours.Add(this);
}

void Banner::OnDeactivate() {
  KillTweens();
  BehaviourUpdater::TickBehaviours.Remove(this);
  CountedBehaviour::OnDeactivate();
}

void Banner::ShowBanner(float delay) {
  showBannerDelay_ = delay;
  bannerIsFolded_.SetValue(false);
}

void Banner::ManagedTick() {
  if (setPosition && button) FollowButton();
  // Goes on only when the settled state has changed, so a tween is started once per change and not
  // on each tick.
  if (!bannerIsFolded_.Update()) return;
  KillTweens();
  if (IsVisible()) {
    Unfold();
  } else {
    Fold();
  }
}

void Banner::FollowButton() {
  const auto [lowerLeft, upperLeft, upperRight, lowerRight] = button->WorldCorners();
  // Two opposite corners give the middle height: with y at 100 and 140, the flag sits at 120. Its
  // own z is kept.
  bannerTransform->SetPosition({side == Side::Left ? lowerLeft.x : upperRight.x, (lowerLeft.y + upperRight.y) / 2,
                                bannerTransform->Position().z});
}

void Banner::Fold() {
  if (particles) particles->Stop();
  // One tween shrinks both axes here, so scaleY_ is not needed.
  scaleX_ = Tweens::Scale(bannerTransform, {0, 0, 1}, kFoldTime).SetEase(Ease::InBack);
  rotation_ = Tweens::Rotate(bannerTransform, {0, 0, kFoldedDegrees}, kFoldTime).SetEase(Ease::InBack);
}

void Banner::Unfold() {
  const auto springOut = [this](Tween tween) { return tween.SetEase(Ease::OutBack).SetDelay(showBannerDelay_); };
  scaleX_ = springOut(Tweens::ScaleX(bannerTransform, 1, kWidenTime));
  scaleY_ = springOut(Tweens::ScaleY(bannerTransform, 1, kHeightenTime));
  // The turn is the shortest of the three tweens, 0.35 s against 0.5 s for the width, so
  // OnUnfolded runs while the flag is still widening.
  rotation_ = springOut(Tweens::Rotate(bannerTransform, {}, kStraightenTime)).OnComplete(this, &Banner::OnUnfolded);
}

void Banner::OnUnfolded() {
  if (particles) {
    particles->StartDelay = showBannerDelay_;
    particles->Play();
  }
  if (closeButton) Tweens::Scale(closeButton, 1, kCloseButtonTime).SetEase(Ease::OutBack);
}

void Banner::KillTweens() {
  for (const Tween& tween : {scaleX_, scaleY_, rotation_}) tween.Kill();
}

}  // namespace Banners
