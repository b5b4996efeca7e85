/*
 * Judges the card in a slot after a short delay. The slot's attach and detach events only note the
 * card and set a clock; Tick waits for it, and DoStuff then carries the verdict to the effects,
 * the scrolling area, the sounds and the two sets of objects. The first frame judges whatever the
 * slot holds without waiting. LateTick works apart from this and keeps the slot enabled only while
 * its cover is on.
 */
#include "puzzles/KeycardReader.h"

#include "frame/CSTransform.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "presentation/camera/ScrollingBackground.h"
#include "tappables/EffectObject.h"

DESCRIBE(KeycardReader, Behaviour, tag, validationTime, keycardContainer, keycardContainerBlocker,
         objectsToRevealOnSuccess, objectsToRevealOnFail, effectObjectsToTap, correctCardSound, wrongCardSound);

namespace {

/// Cards put back by a load arrive within it, and are judged at the first frame instead.
constexpr float kSceneSettlingTime = 1;
/// Where a hidden set waits, out of sight.
constexpr Vec2 kParked{-100, 100};

// Overwrites local x and y, so an object that is shown lands on 0, 0 of its parent and any other
// offset it had there is lost.
void Place(const List<Ref<ComponentContainer>>& objects, bool shown) {
  for (Ref<ComponentContainer> object : objects) {
    if (object) CSTransform::SetLocalXAndY(object->transform(), shown ? 0 : kParked.x, shown ? 0 : kParked.y);
  }
}

}  // namespace

void KeycardReader::OnActivate() {
  if (!keycardContainer) return;
  keycardContainer->DepthSorting.OnAttachPost.Add(this, &KeycardReader::OnInsertKeycard);
  keycardContainer->DepthSorting.OnDetachPost.Add(this, &KeycardReader::OnRemoveKeycard);
}

void KeycardReader::OnDeactivate() {
  if (!keycardContainer) return;
  keycardContainer->DepthSorting.OnAttachPost.Remove(this, &KeycardReader::OnInsertKeycard);
  keycardContainer->DepthSorting.OnDetachPost.Remove(this, &KeycardReader::OnRemoveKeycard);
}

void KeycardReader::OnFirstFrame() {
  keycard = keycardContainer ? keycardContainer->GetComponentInChildren<Item>() : Ref<Item>();
  DoStuff();
}

void KeycardReader::OnInsertKeycard(Ref<ComponentContainer> arrived) {
  keycard = arrived.As<Item>();
  // While a judgement is pending, another card replaces the one to be judged but does not restart
  // the clock.
  if (shouldValidateKeycard || Time::SinceSceneLoad() <= kSceneSettlingTime) return;
  shouldValidateKeycard = true;
  timeAtStartValidate = Time::Now();
  shouldMoveCamera = true;
}

/// A card taken out before it was judged takes its judgement with it; otherwise the way shuts at the next frame.
void KeycardReader::OnRemoveKeycard(Ref<ComponentContainer> /*left*/) {
  keycard = {};
  shouldValidateKeycard = !shouldValidateKeycard;
  shouldMoveCamera = true;
  // Backdating the start by the whole delay lets the next Tick judge: at 10 s with a delay of 0.5
  // the start is 9.5, and the wait is already over.
  timeAtStartValidate = Time::Now() - validationTime;
}

void KeycardReader::Tick() {
  if (!shouldValidateKeycard || Time::Now() < timeAtStartValidate + validationTime) return;
  shouldValidateKeycard = false;
  DoStuff();
}

void KeycardReader::LateTick() {
  if (!keycardContainerBlocker || !keycardContainer) return;
  const bool open = keycardContainerBlocker->Tappable.IsOn();
  if (open != keycardContainer->IsEnabled()) keycardContainer->SetEnabled(open);
}

bool KeycardReader::DoesAcceptKeycard(Ref<Item> item, Tag tag) {
  if (!item || !item->TagBehaviour) return false;
  return item->TagBehaviour->Tags.Contains(tag);
}

void KeycardReader::DoStuff() {
  const bool accepted = DoesAcceptKeycard(keycard, tag);
  const auto target = TappableObject::StateOf(accepted);
  for (Ref<EffectObject> effect : effectObjectsToTap) {
    if (effect && effect->Tappable.State != target) effect->Tappable.SetState(target);
  }
  if (Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance()) {
    scroller->SwitchToAlternativeArea(accepted, shouldMoveCamera);
  }
  // Used up by each verdict, so the camera is asked to move only after a card has been put in or
  // taken out.
  shouldMoveCamera = false;
  // An empty slot plays neither sound, so taking a card out shuts the way silently.
  if (keycard) (accepted ? correctCardSound : wrongCardSound).Play();
  Place(objectsToRevealOnSuccess, accepted);
  Place(objectsToRevealOnFail, !accepted);
}
