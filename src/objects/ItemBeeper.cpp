/*
 * Runs a beep as a routine that sets a busy state, waits CoolDownTime seconds and clears it; no
 * new beep starts meanwhile. Requests come through BeepForObject, which filters by kind and tag,
 * through BeepExt, which has no such filter, or through TryBeep, which searches the active items
 * and hands the first hit to BeepForObject.
 */
#include "objects/ItemBeeper.h"

#include "characters/Character.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/ActiveItemCounter.h"
#include "objects/Item.h"

DESCRIBE(ItemBeeper, ComponentContainer, ShouldOnlyBeepWhenSelfMoved, BeepOnItems, BeepOnCharacters,
         canBeepRepeatedlyOnSameThing, BeepArea, BeepSound, Animator, SecondaryAnimator, Animation, ToggleObject,
         CoolDownTime, TouchParserToLockWhileBeeping);
DESCRIBE_METHODS(ItemBeeper, BeepExt);

constexpr float kTryBeepInterval = 0.5f;

void ItemBeeper::OnCreate() {
  if (ShouldOnlyBeepWhenSelfMoved) {
    ownerItem_ = GetComponentInParent<Item>();
    ownerItem_->ChildItemBeeper = this;
  }
  AddParts(BeepSound);
  ComponentContainer::OnCreate();
}

void ItemBeeper::OnActivate() {
  AllItemBeepers.Add(this);
  if (!BeepArea) Log::Error("{} is missing it's beep area!", NodeName());
  if (beeping_) SetBeeping(false);  // It was switched off in the middle of a beep.
}

void ItemBeeper::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  if (ToggleObject) ToggleObject->SetActive(false);
}

void ItemBeeper::OnDeactivate() { AllItemBeepers.Remove(this); }

void ItemBeeper::BeepForObject(Ref<PlaysetObject> object) {
  if (!CanBeep() || (!BeepOnItems && object.Is<Item>()) || (!BeepOnCharacters && object.Is<Character>())) return;
  // Without AcceptableTagsBehaviour tags do not matter; with it, an object that has no
  // TagBehaviour is refused.
  if (auto wanted = AcceptableTagsBehaviour) {
    if (!object->TagBehaviour || !object->TagBehaviour->MatchesTagInSet(wanted->AcceptableTags)) return;
  }
  lastBeepedObject_ = object;
  StartCountedRoutine(Beep());
}

void ItemBeeper::BeepExt() {
  if (CanBeep()) StartCountedRoutine(Beep());
}

void ItemBeeper::TryBeep() {
  if (!BeepArea || Time::Now() < nextTryTime_) return;
  nextTryTime_ += kTryBeepInterval;
  // Half the diagonal of the box, for a cheap test before Touches: a box of 6 by 8 has length 10,
  // so items more than 5 away are skipped.
  const float reach = Length(BeepArea->BoxTestRect.Size) / 2;
  for (Ref<Item> item : ActiveItemCounter::GetAllActiveItems()) {
    if (item == ownerItem_ || !item->Drag.Enabled || (!canBeepRepeatedlyOnSameThing && item == lastBeepedObject_))
      continue;
    if (Distance(XY(item->transform()->Position()), XY(transform()->Position())) > reach) continue;
    if (BeepArea->Touches(item->GroundBox())) return BeepForObject(item);
  }
}

Routine ItemBeeper::Beep() {
  BeepSound.Play();
  SetBeeping(true);
  co_await Seconds(CoolDownTime);
  SetBeeping(false);
}

// Both ends of a beep pass through here, so the touch lock, the toggled node and the animators
// change together with the flag that CanBeep reads.
void ItemBeeper::SetBeeping(bool beeping) {
  beeping_ = beeping;
  if (TouchParserToLockWhileBeeping) TouchParserToLockWhileBeeping->TouchBusy = beeping;
  if (ToggleObject) ToggleObject->SetActive(beeping);
  for (Ref<MeshAnimator> animator : {Animator, SecondaryAnimator}) {
    if (!animator || !Animation) continue;
    if (beeping) {
      animator->SetAnimation(Animation);
      animator->SetLoop(0);
      animator->PlayFromFrame(0);
    } else {
      animator->Jump(0);
    }
  }
}
