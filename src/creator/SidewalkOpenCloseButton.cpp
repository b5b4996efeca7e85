/*
 * Slides the sidewalk's button in and out of sight and plays its animations as the sidewalk opens
 * and closes. Two states are kept apart: showing_ says whether the button is in view, open_
 * whether the sidewalk is open. Hiding is decided by a list of named blockers, which the
 * expression menu, the edit mode and outside callers add to and remove from through
 * SetEntryPointHidden. All movement shares one tween, which is stopped before another begins.
 */
#include "creator/SidewalkOpenCloseButton.h"

#include "characters/CEMenu.h"
#include "creator/SidewalkController.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "frame/LoadingManager.h"
#include "graphics/animation/UISvgAnimator.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "startscreen/ScaleRectTransformToSafeArea.h"

DESCRIBE(SidewalkOpenCloseButton, Behaviour, openAnimation, closeAnimation, onboardingAnimation, meshAnimator, mover,
         button);
DESCRIBE_METHODS(SidewalkOpenCloseButton, OnToggle);

namespace {

// Both are anchored heights of the mover, before the safe area is taken into account.
constexpr float showingPosition = 0;
constexpr float hiddenPosition = -200;
// Seconds.
constexpr float showHideDuration = 0.2f;
constexpr float onboardingDuration = 0.65f;
constexpr float onboardingDelay = 2;

constexpr const char* kExpressionsSource = "ex";
constexpr const char* kEditModeSource = "hd";

}  // namespace

void SidewalkOpenCloseButton::OnCreate() {
  if (Ref<ScaleRectTransformToSafeArea> safeArea = GetComponentInParent<ScaleRectTransformToSafeArea>())
    safeArea->OnInsetsApplied.Add(this, &SidewalkOpenCloseButton::OnInsetsApplied);
  if (Ref<HDSceneManager> interior = Scenes::Find<HDSceneManager>())
    interior->OnEditModeChanged.Add(this, &SidewalkOpenCloseButton::HDEditModeChanged);
  sideWalkController_ = Scenes::Find<SidewalkController>();
  // The controller, the menu and the other partners looked up here are optional; the button works
  // without those that the scene lacks.
  if (sideWalkController_) {
    sideWalkController_->OnSideWalkOpen.Add(this, &SidewalkOpenCloseButton::Open);
    sideWalkController_->OnSideWalkClose.Add(this, &SidewalkOpenCloseButton::Close);
  }
  if (Ref<CEMenu> menu = Scenes::Find<CEMenu>()) {
    menu->OnOpen.Add(this, &SidewalkOpenCloseButton::OnExpressionsOpen);
    menu->OnClose.Add(this, &SidewalkOpenCloseButton::OnExpressionsClosed);
  }
  if (button) button->OnClick.Add(this, &SidewalkOpenCloseButton::OnToggle);
}

void SidewalkOpenCloseButton::OnInsetsApplied(Vec2 offsetMin, Vec2 /*offsetMax*/) {
  bottomSafeAreaOffset_ = offsetMin.y;
  // Set at once, without a tween. With offsetMin.y at 34, a shown button goes to 0 - 34 = -34, and
  // a hidden one stays at -200.
  if (mover) mover->SetAnchoredPosition({0, showing_ ? ShownY() : hiddenPosition});
}

/// Closed, it sits at the real bottom of the screen, below the safe area.
float SidewalkOpenCloseButton::ShownY() const { return showingPosition - bottomSafeAreaOffset_; }

void SidewalkOpenCloseButton::SetEntryPointHidden(bool hidden, const std::string& source, bool animate) {
  // A source is listed once however often it asks, so a single removal lifts its block. If both
  // the menu and the edit mode hide the button, leaving edit mode still leaves the menu's entry,
  // and the button stays away until that goes too.
  if (hidden && !entryPointBlockers_.Contains(source)) entryPointBlockers_.Add(source);
  if (!hidden) entryPointBlockers_.Remove(source);
  if (entryPointHidden()) {
    Hide(animate);
  } else {
    Show(animate);
  }
}

void SidewalkOpenCloseButton::Hide(bool animate) {
  if (!showing_) return;
  showing_ = false;
  MoveTo(hiddenPosition, animate, Ease::InBack);
}

void SidewalkOpenCloseButton::Show(bool animate) {
  // Returning early when already showing keeps a repeated request from restarting the slide.
  if (entryPointHidden() || showing_) return;
  showing_ = true;
  MoveTo(ShownY(), animate);
}

void SidewalkOpenCloseButton::MoveTo(float y, bool animate, Ease ease) {
  // Stopped even when the new move is immediate, or the old tween would go on pulling the mover
  // away from its new place.
  moverTween_.Kill();
  if (!mover) return;
  if (animate) {
    moverTween_ = Tweens::AnchorMove(mover, {0, y}, showHideDuration).SetEase(ease);
  } else {
    mover->SetAnchoredPosition({0, y});
  }
}

// A hidden button stays where it is: the sidewalk may open and close behind the edit mode.

void SidewalkOpenCloseButton::Open() {
  if (open_) return;
  // Recorded before the showing_ test, so the state follows the sidewalk even while the button is
  // out of view.
  open_ = true;
  if (!showing_) return;
  MoveTo(showingPosition, true);
  PlayAnimation(openAnimation);
}

void SidewalkOpenCloseButton::Close() {
  if (!open_) return;
  open_ = false;
  if (!showing_) return;
  MoveTo(ShownY(), true);
  PlayAnimation(closeAnimation);
}

void SidewalkOpenCloseButton::OnToggle() {
  // open_ is not changed here: Open and Close set it when the controller raises its events.
  if (entryPointHidden() || !showing_ || SidewalkController::TouchLocked() || LoadingManager::ScreenIsFading) return;
  if (sideWalkController_) sideWalkController_->ToggleSideWalk();
}

void SidewalkOpenCloseButton::PlayOnboarding() {
  // A blocked button that is out of view stays there, so a caller must lift its own block first.
  if (entryPointHidden() && !showing_) return;
  moverTween_.Kill();
  if (!mover) return;
  // Moved out of view at once, even if it was showing. It then waits 2 seconds and slides for
  // 0.65, arriving after 2.65 seconds.
  mover->SetAnchoredPosition({0, hiddenPosition});
  moverTween_ = Tweens::AnchorMove(mover, {0, ShownY()}, onboardingDuration)
                    .SetEase(Ease::OutCubic)
                    .SetDelay(onboardingDelay)
                    .OnStart([this] {
                      // Runs when the slide begins, not when it is scheduled, so the animation is
                      // not spent during the wait.
                      showing_ = true;
                      PlayAnimation(onboardingAnimation);
                    });
}

void SidewalkOpenCloseButton::PlayAnimation(Ref<MeshAnimationAsset> animation) {
  if (!meshAnimator || !animation) return;
  meshAnimator->SetAnimation(animation);
  // Rewinds first, so that an animation which has already run plays from its start again.
  meshAnimator->Jump(0);
  meshAnimator->Play(1);
}

void SidewalkOpenCloseButton::OnExpressionsOpen() { SetEntryPointHidden(true, kExpressionsSource, true); }

void SidewalkOpenCloseButton::OnExpressionsClosed() { SetEntryPointHidden(false, kExpressionsSource, true); }

void SidewalkOpenCloseButton::HDEditModeChanged(bool active) { SetEntryPointHidden(active, kEditModeSource, true); }
