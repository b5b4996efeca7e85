/*
 * Scales a button in when its furniture is picked and out again when its time has run down.
 * SetOwnerFurniture subscribes to the touch parser of the piece; a pick shows this button and
 * hides those of the other pieces. The scale of the first child doubles as the state that
 * ShowButton and HideButton test, while Tick runs the timer and keeps the button's depth.
 */
#include "homedesigner/interior/HDFlipButton.h"

#include "frame/CSTransform.h"
#include "homedesigner/interior/HDFurniture.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "homedesigner/interior/HDTrashArea.h"
#include "objects/ComponentContainer.h"
#include "placement/TouchInputParser.h"

DESCRIBE(HDFlipButton, CountedBehaviour, animateInCurve, animateOutCurve, buttonTapCurve, animateInDuration,
         animateOutDuration, buttonTapDuration, secondsVisible);

namespace {

constexpr float kBeforeTheBin = 2;  ///< Vudiz z nearer than the bin: it shows over the room.

}  // namespace

// Looked up on first use as well as on the first frame, since the button may be shown before that.
Ref<Node> HDFlipButton::Mesh() {
  if (!meshTransform && transform()->ChildCount() > 0) meshTransform = transform()->Child(0);
  return meshTransform;
}

void HDFlipButton::OnFirstFrame() { Mesh(); }

void HDFlipButton::SetOwnerFurniture(Ref<HDFurniture> furniture) {
  // The old parser is let go first, or a pick of the former piece would still show this button.
  if (touch) touch->OnPick.Remove(this, &HDFlipButton::OnTouchFurniture);
  ownerFurniture = furniture;
  touch = furniture ? furniture->EditModeTouchParser() : Ref<TouchInputParser>();
  if (touch) touch->OnPick.Add(this, &HDFlipButton::OnTouchFurniture);
}

void HDFlipButton::OnDeactivate() {
  if (touch) touch->OnPick.Remove(this, &HDFlipButton::OnTouchFurniture);
  StopAllRoutines();
}

void HDFlipButton::OnTouchFurniture(const VTouch& /*touch*/, bool /*inside*/) {
  ShowButton();
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  if (!manager) return;
  for (const Ref<HDFurniture>& furniture : manager->FurnishingContext().AllFurnitures) {
    if (!furniture || !furniture->MainComponentContainer()) continue;
    const Ref<Node> parent = furniture->MainComponentContainer()->transform();
    const Ref<HDFlipButton> other = parent->GetComponentInChildren<HDFlipButton>();
    if (other && other != this) other->HideButton();
  }
}

void HDFlipButton::ShowButton() {
  const Ref<Node> mesh = Mesh();
  // A scale above 0 means shown or on its way, so a further touch neither restarts the animation
  // nor extends the timer.
  if (!mesh || mesh->LocalScale().x > 0) return;
  StartRoutine(AnimateButtonScale(animateInCurve, animateInDuration));
  visibleTimer = secondsVisible;
}

void HDFlipButton::HideButton() {
  const Ref<Node> mesh = Mesh();
  // Once the shrinking has brought the scale below 1, a second call starts no second routine.
  if (!mesh || mesh->LocalScale().x < 1) return;
  StartRoutine(AnimateButtonScale(animateOutCurve, animateOutDuration));
  visibleTimer = 0;
}

void HDFlipButton::AnimateOnTap() {
  StartRoutine(AnimateButtonScale(buttonTapCurve, buttonTapDuration));
  visibleTimer = secondsVisible;
}

Routine HDFlipButton::AnimateButtonScale(AnimationCurve shape, float duration) {
  float k = 0;
  while (true) {
    // The curve is read before the end test, so its end is reached: 0.1 second frames over 0.25
    // seconds give 0.4, 0.8 and 1.2.
    k += Time::Delta() / duration;
    if (const Ref<Node> mesh = Mesh()) mesh->SetLocalScale(Vec3(shape.Evaluate(k)));
    co_await EndOfFrame{};
    if (k >= 1) break;
  }
}

void HDFlipButton::Tick() {
  // A timer at 0 is off, so running out calls HideButton once.
  if (visibleTimer > 0) {
    visibleTimer -= Time::Delta();
    if (visibleTimer <= 0) HideButton();
  }
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  if (manager && manager->TrashArea)
    CSTransform::SetZ(transform(), manager->TrashArea->transform()->Position().z - kBeforeTheBin);
}
