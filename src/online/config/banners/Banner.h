#pragma once

#include "engine/animation/Tween.h"
#include "frame/CountedBehaviour.h"
#include "frame/Debounce.h"

namespace engine {
class ParticleSystem;
class UiRect;
}  // namespace engine

namespace Banners {

/// A small flag that unfolds beside a button to draw attention to it. It starts folded.
class Banner : public CountedBehaviour {
 public:
  enum class Side { Left, Right };

  Ref<UiRect> button;
  Ref<Node> bannerTransform;  ///< The part that scales and turns.
  Ref<ParticleSystem> particles;
  bool setPosition = true;  ///< Keeps `bannerTransform` at the middle of the button's `side`.
  Ref<Node> closeButton;    ///< Grows to full size once the flag is out.
  Side side = Side::Left;

  /// A request takes effect once it has stood for a moment. The delay is in seconds, and comes after that.
  void ShowBanner(float delay);
  void FoldBanner() { bannerIsFolded_.SetValue(true); }
  bool IsVisible() const { return !bannerIsFolded_.Value(); }

  void ManagedTick() override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  static constexpr float kDebounceTime = 0.05f;

  void FollowButton();
  void Fold();
  void Unfold();
  void OnUnfolded();
  void KillTweens();

  Tween scaleX_, scaleY_, rotation_;
  Debounce<bool> bannerIsFolded_{kDebounceTime, true};
  float showBannerDelay_ = 0;
};

}  // namespace Banners
