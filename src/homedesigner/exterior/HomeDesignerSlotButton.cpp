/*
 * Drives a button's size from two independent scales, one for touch and one for visibility, whose
 * product is written to the node. The parser's pick and release events start short press tweens,
 * and a release may also raise OnTapped. Show and Hide set the visibility scale at once or by a
 * tween. Both kinds of tween update through ApplyScale, so a press during a pop neither stops nor
 * overwrites it.
 */
#include "homedesigner/exterior/HomeDesignerSlotButton.h"

#include "engine/animation/Tweens.h"
#include "frame/LoadingManager.h"
#include "placement/TouchInputParser.h"

namespace HomeDesigner::Exterior {

DESCRIBE(HomeDesignerSlotButton, Behaviour, touchParser);

namespace {

constexpr float kPressTime = 0.2f;  ///< Seconds.
constexpr float kShowTime = 1;
constexpr float kHideTime = 0.3f;
constexpr float kShowOvershoot = 0.5f;

}  // namespace

void HomeDesignerSlotButton::OnActivate() {
  if (!touchParser) touchParser = GetComponent<TouchInputParser>();
  if (!touchParser) return;
  touchParser->OnPick.Add(this, &HomeDesignerSlotButton::OnPick);
  touchParser->OnRelease.Add(this, &HomeDesignerSlotButton::OnRelease);
}

void HomeDesignerSlotButton::OnDeactivate() {
  if (!touchParser) return;
  touchParser->OnPick.Remove(this, &HomeDesignerSlotButton::OnPick);
  touchParser->OnRelease.Remove(this, &HomeDesignerSlotButton::OnRelease);
}

void HomeDesignerSlotButton::OnPick(const VTouch& /*touch*/, bool /*inside*/) { OnPointerDown(); }

void HomeDesignerSlotButton::OnRelease(const VTouch& /*touch*/, bool inside) {
  // The swell is undone before the tap is considered, so a release outside the button or under a
  // GUI lock still shrinks it back.
  OnPointerUp();
  // A button popping away, or one that has not yet come, takes no tap.
  if (inside && shown_ && !LoadingManager::LockGuiInteractions) OnTapped.Raise();
}

void HomeDesignerSlotButton::OnPointerDown() { TweenInteractivity(Vec3(BIG_SCALE)); }

void HomeDesignerSlotButton::OnPointerUp() { TweenInteractivity(Vec3(DEFAULT_SCALE)); }

void HomeDesignerSlotButton::TweenInteractivity(Vec3 target) {
  // Killing the running tween first keeps two tweens from writing the same field.
  interactivityTween.Kill();
  interactivityTween =
      Tweens::Field(this, interactivityScale, target, kPressTime).OnUpdate(this, &HomeDesignerSlotButton::ApplyScale);
}

void HomeDesignerSlotButton::Show(float delay, bool immediate) {
  shown_ = true;
  SetVisibility(Vec3(1), immediate, [&] {
    visibilityScale = glm::max(visibilityScale, Vec3(0));
    return Tweens::Field(this, visibilityScale, Vec3(1), kShowTime)
        .SetDelay(delay)
        .SetEase(Ease::OutElastic, kShowOvershoot);
  });
}

void HomeDesignerSlotButton::Hide(bool immediate) {
  shown_ = false;
  SetVisibility(Vec3(0), immediate, [&] {
    // An elastic show cut short may stand above 1, so the hide starts from 1 at most.
    visibilityScale = glm::min(visibilityScale, Vec3(1));
    return Tweens::Field(this, visibilityScale, Vec3(0), kHideTime).SetEase(Ease::InBack);
  });
}

void HomeDesignerSlotButton::SetVisibility(Vec3 end, bool immediate, const std::function<Tween()>& makeTween) {
  visibilityTween.Kill();
  if (immediate) {
    visibilityScale = end;
    ApplyScale();
    return;
  }
  // makeTween runs after the kill and within this call, so the old tween can't undo its clamping
  // and the references it captured still hold.
  visibilityTween = makeTween().OnUpdate(this, &HomeDesignerSlotButton::ApplyScale);
}

// Pressed at 1.2 while half shown at 0.5 gives 0.6.
void HomeDesignerSlotButton::ApplyScale() { transform()->SetLocalScale(interactivityScale * visibilityScale); }

}  // namespace HomeDesigner::Exterior
