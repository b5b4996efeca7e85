/*
 * Turns a press on a menu icon into a tap, a page swipe or a torn-off copy to drag onto faces. A
 * press creates a CEDragApplier and an entry in activeDrags_; OnDrag merely stores the finger's
 * position, and Tick does the moving. Pull serves a Connected drag, stretching the icon until the
 * copy tears off or the page turns, after which Carry steers a Released one. One drag at most is
 * Connected, while several Released ones may run side by side.
 */
#include "characters/CEDragOrigin.h"

#include "characters/CEDragApplier.h"
#include "characters/CEMenu.h"
#include "characters/CEMenuAnalyticsFacade.h"
#include "characters/CEMenuAudioFacade.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/window/Screen.h"
#include "graphics/animation/UISvg.h"

DESCRIBE(CEDragOrigin, Behaviour, Hider, ConnectedDragMover, DragRect, TargetImage, DashedLine,
         DontDisableHideObjectWhenAnimateOut, DragApplierTemplate);

namespace {

constexpr float kDragOffsetDistance = 0.014f;    // Of the screen's height.
constexpr float kDragReleasedDistance = 0.035f;  // Of the screen's height; half as far again to swipe.
constexpr float kSwipeFactor = 1.5f;
constexpr float kHorizontal = 0.96f;  // Of a unit pull that goes sideways.
constexpr float kConnectedDragMaxLength = 7.8f;
constexpr float kConnectedDragMaxRotation = 12;
constexpr Vec2 kConnectedDragLift{0, 5};
constexpr float kFollowRate = 30;
constexpr float kOffsetRate = 5;
constexpr float kHiddenPos = -80;
constexpr float kReturnPositionTime = 0.61f;
constexpr float kReturnRotationTime = 0.82f;

float ScreenHeight() { return static_cast<float>(Screen::Height()); }

}  // namespace

void CEDragOrigin::Init(CharacterExpression expression, const SVGMeshResource::Reference& drawing) {
  expression_ = expression;
  sprite_ = drawing;
  TargetImage->SetSvgReference(drawing);
  // Copies of the template start inactive as well, until CEDragApplier::Init switches them on.
  DragApplierTemplate->node()->SetActive(false);
  menu_ = GetComponentInParent<CEMenu>(Search::IncludeInactive);
  audioFacade_ = GetComponentInParent<CEMenuAudioFacade>(Search::IncludeInactive);
  analyticsFacade_ = GetComponentInParent<CEMenuAnalyticsFacade>(Search::IncludeInactive);
}

void CEDragOrigin::OnFirstFrame() {
  // menu_ is filled by Init, which therefore has to run before the first frame if the icon is to
  // hear of the menu closing.
  if (menu_) menu_->OnClose.Add(this, &CEDragOrigin::OnMenuClosed);
}

// Showing and hiding.

void CEDragOrigin::Show(float delay, float time) {
  showHideTween_.Kill();
  Hider->node()->SetActive(true);
  showHideTween_ = Tweens::AnchorMoveY(Hider, 0, time).SetDelay(delay).SetEase(Ease::OutBack);
}

void CEDragOrigin::Hide(bool directly, float delay, float time) {
  if (directly) {
    Hider->SetAnchoredPosition({0, kHiddenPos});
    Hider->node()->SetActive(false);
    return;
  }
  showHideTween_.Kill();
  // The sinking starts from the fully shown position, even when Show was cut short halfway.
  Hider->SetAnchoredPosition({0, 0});
  showHideTween_ =
      Tweens::AnchorMoveY(Hider, kHiddenPos, time).SetDelay(delay).SetEase(Ease::InCubic).OnComplete(this, [this] {
        if (!DontDisableHideObjectWhenAnimateOut) Hider->node()->SetActive(false);
      });
}

void CEDragOrigin::SwipeBetweenPanelsSwoosh(bool left) {
  swipeAnimationTween_.Kill();
  // A killed swing may leave the icon leaning, and the next punch would then swing about that
  // lean.
  Hider->transform()->SetLocalRotation({1, 0, 0, 0});
  const float degrees = static_cast<float>(Random::Int(3, 7)) * (left ? -1.f : 1.f);
  swipeAnimationTween_ = Tweens::PunchRotation(Hider->node(), {0, 0, degrees}, Random::Float(1, 1.15f), 3, 0.75f)
                             .SetDelay(Random::Float(0.25f, 0.35f));
}

void CEDragOrigin::SetDetachable(bool detachable) {
  // Drops the drag still tied to the icon. Copies already torn off stay with their fingers.
  if (!detachable) RemoveConnectedDrag();
  detachable_ = detachable;
}

// Fingers.

std::optional<int> CEDragOrigin::ConnectedPointer() const {
  for (const auto& [pointer, drag] : activeDrags_) {
    if (drag.State == DragContainer::DragState::Connected) return pointer;
  }
  return std::nullopt;
}

void CEDragOrigin::OnPointerDown(const PointerEvent& event) {
  // A second finger is ignored while one stretches the icon, and accepted once that copy has torn
  // off.
  if (ConnectedPointer()) return;
  // A spring back from the last drag would fight Stretch over the same position and rotation.
  returnToPositionTween_.Kill();
  returnToRotationTween_.Kill();
  Ref<CEDragApplier> applier = Instantiate(DragApplierTemplate, DragApplierTemplate->transform()->Parent());
  // The callback below keeps the pointer id and looks the drag up when it runs, as a reference to
  // the table entry might no longer hold by then.
  const int pointer = event.PointerId;
  activeDrags_.Set(pointer, {.Applier = applier, .OriginalPosition = event.Position, .Position = event.Position});
  applier->Init(expression_, sprite_,
                CEDragApplier::AppliedAction(this, [this, pointer](Ref<Character> character, CharacterExpression before,
                                                                   CharacterExpression applied) {
                  if (analyticsFacade_) analyticsFacade_->AppliedToCharacter(character, before, applied);
                  if (DragContainer* drag = activeDrags_.Find(pointer)) ++drag->NumApplications;
                }));
  if (audioFacade_) audioFacade_->BeginDrag.Play();
}

void CEDragOrigin::OnDrag(const PointerEvent& event) {
  if (DragContainer* drag = activeDrags_.Find(event.PointerId)) drag->Position = event.Position;
}

/// A finger lifted before it tore the icon off has tapped it.
void CEDragOrigin::OnPointerUp(const PointerEvent& event) {
  DragContainer* found = activeDrags_.Find(event.PointerId);
  if (!found) return;
  // A copy of the entry, since the entry is removed before its state and count are used for the
  // last time.
  const DragContainer drag = *found;
  const bool tapped = drag.State == DragContainer::DragState::Connected;
  // A copy that never left the icon vanishes at once, while a torn-off one shrinks away.
  if (drag.Applier) drag.Applier->Release(tapped);
  activeDrags_.Remove(event.PointerId);
  if (tapped) {
    ReturnToOriginalState(false);
    if (analyticsFacade_) analyticsFacade_->ExpressionTapped();
  } else if (analyticsFacade_) {
    analyticsFacade_->EndDrag(expression_, drag.NumApplications);
  }
}

void CEDragOrigin::RemoveConnectedDrag() {
  std::optional<int> pointer = ConnectedPointer();
  if (!pointer) return;
  ReturnToOriginalState(true);
  if (Ref<CEDragApplier> applier = activeDrags_[*pointer].Applier) applier->Release(true);
  activeDrags_.Remove(*pointer);
}

void CEDragOrigin::OnMenuClosed() {
  for (const auto& [pointer, drag] : activeDrags_) {
    if (drag.Applier) drag.Applier->Release(false);
  }
  activeDrags_.Clear();
}

// Each frame.

void CEDragOrigin::Tick() {
  for (int pointer : activeDrags_.Keys()) {
    DragContainer* drag = activeDrags_.Find(pointer);
    if (!drag) continue;
    if (drag->State == DragContainer::DragState::Released) {
      Carry(*drag);
    } else if (Pull(*drag)) {
      // The page turn has erased this entry, so neither the pointer nor the rest of the walk may
      // be used.
      return;
    }
  }
  // With the mover at y = 5 the line sits at -2.5. It is then set level in world terms, whatever
  // the lean of its parents.
  DashedLine->SetAnchoredPosition({0, -0.5f * ConnectedDragMover->AnchoredPosition().y});
  DashedLine->transform()->SetRotation({1, 0, 0, 0});
}

bool CEDragOrigin::Pull(DragContainer& drag) {
  const Vec2 d = drag.Position - drag.OriginalPosition;
  const float distance = Length(d);
  const Vec2 direction = Normalized(d);
  // On a screen 1000 pixels high the copy tears off past 35 pixels, and a sideways pull turns the
  // page past 52.5.
  const float tearDistance = ScreenHeight() * kDragReleasedDistance;
  Stretch(direction, Clamp01(distance / tearDistance));
  drag.Applier->transform()->SetPosition(DragApplierTemplate->transform()->Position());
  if (distance <= tearDistance) return false;

  const bool sideways = std::abs(direction.x) > kHorizontal;
  // A direction with |x| above 0.96 lies within about 16 degrees of level and counts as sideways,
  // so it never tears the copy off. A steeper pull on an icon that is not detachable just goes on
  // stretching it.
  if (std::abs(direction.x) < kHorizontal && detachable_) {
    TearOff(drag);
  } else if (distance > tearDistance * kSwipeFactor && sideways && menu_ && menu_->Swipe(d.x < 0)) {
    // Swipe calls SetDetachable(false) on the icons of the page it leaves, which may already have
    // removed this drag. `drag` must not be read from here on, and this call does nothing if no
    // Connected drag remains.
    RemoveConnectedDrag();
    return true;
  }
  return false;
}

/// The icon leans after the finger.
void CEDragOrigin::Stretch(Vec2 direction, float pull) {
  // The lift applies at zero pull too, so a mere press raises the icon towards y = 5. A full pull
  // straight up aims at 7.8 + 5 = 12.8.
  const Vec2 target = direction * (kConnectedDragMaxLength * pull) + kConnectedDragLift;
  // A full pull to the right leans the icon -12 degrees, one to the left 12, and one straight up
  // not at all.
  const Quat tilt = FromEuler({0, 0, -(direction.x * Lerp(0, kConnectedDragMaxRotation, pull))});
  const float rate = Time::Delta() * kFollowRate;
  Ref<Node> mover = ConnectedDragMover->node();
  mover->SetLocalRotation(Slerp(mover->LocalRotation(), tilt, rate));
  ConnectedDragMover->SetAnchoredPosition(Lerp(ConnectedDragMover->AnchoredPosition(), target, rate));
}

void CEDragOrigin::TearOff(DragContainer& drag) {
  // From here ConnectedPointer passes over this drag, which frees the icon for another finger.
  drag.State = DragContainer::DragState::Released;
  // Must precede DetachFromBase, which records the anchored position as the first target. Taken
  // under the old parent, it would be measured in another rectangle than the points that Carry
  // sends.
  drag.Applier->transform()->SetParent(DragRect->node());
  drag.Applier->DetachFromBase();
  ReturnToOriginalState(false);
  if (audioFacade_) audioFacade_->DragOut.Play();
}

/// A torn-off copy floats a little above the finger, so that the finger does not hide it.
void CEDragOrigin::Carry(DragContainer& drag) {
  // The offset grows from zero, so the copy does not jump when it tears off. On a screen 1000
  // pixels high it approaches 14 pixels.
  drag.Offset = Lerp(drag.Offset, {0, ScreenHeight() * kDragOffsetDistance}, Time::Delta() * kOffsetRate);
  const Vec2 point = drag.Position + drag.Offset;
  const Vec3 world = Camera::Main()->ScreenToWorld({point.x, point.y, 0});
  if (drag.Applier) drag.Applier->Drag(XY(world), DragRect->ScreenToLocal(point));
}

void CEDragOrigin::ReturnToOriginalState(bool easeIn) {
  const Ease ease = easeIn ? Ease::InSine : Ease::OutElastic;
  returnToPositionTween_ = Tweens::AnchorMove(ConnectedDragMover, {0, 0}, kReturnPositionTime).SetEase(ease);
  returnToRotationTween_ =
      Tweens::LocalRotate(ConnectedDragMover->node(), {0, 0, 0}, kReturnRotationTime).SetEase(ease);
}
