#pragma once

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "graphics/GraphicsForward.h"

namespace engine {
class UiButton;
class UiRect;
}  // namespace engine
class SidewalkController;

/// The button that opens and closes the sidewalk.
class SidewalkOpenCloseButton : public Behaviour {
 public:
  Ref<MeshAnimationAsset> openAnimation, closeAnimation, onboardingAnimation;
  Ref<UISvgAnimator> meshAnimator;
  Ref<UiRect> mover;
  Ref<UiButton> button;

  bool entryPointHidden() const { return !entryPointBlockers_.Empty(); }
  /// The button stays away while any source wants it hidden.
  void SetEntryPointHidden(bool hidden, const std::string& source, bool animate);
  /// Slides in after a while, and draws attention to itself.
  void PlayOnboarding();
  void OnToggle();
  /// The expression menu covers the button while it is open.
  void OnExpressionsOpen();
  void OnExpressionsClosed();

 protected:
  void OnCreate() override;

 private:
  void Show(bool animate);
  void Hide(bool animate);
  void Open();
  void Close();
  float ShownY() const;
  void MoveTo(float y, bool animate, Ease ease = Ease::OutBack);
  void PlayAnimation(Ref<MeshAnimationAsset> animation);
  void OnInsetsApplied(Vec2 offsetMin, Vec2 offsetMax);
  void HDEditModeChanged(bool active);

  Ref<SidewalkController> sideWalkController_;
  List<std::string> entryPointBlockers_;
  bool showing_ = true;
  bool open_ = false;
  float bottomSafeAreaOffset_ = 0;
  Tween moverTween_;
};
