/*
 * Keeps one occupant's sleep in step with a switch. Subscribe ties the switch's events and each
 * surface's attach and detach events to handlers that record shouldSleep and the occupant, and
 * UpdateState turns the two into a wake or sleep call. While one surface is taken the others are
 * inactive, so the bed remembers one occupant at a time.
 */
#include "rides/FrontFacingBed.h"

#include "characters/Character.h"
#include "placement/VudizSurface.h"
#include "puzzles/Pet.h"
#include "tappables/EffectObject.h"

DESCRIBE(FrontFacingBed, Behaviour, BedSurface, BedSurfaceForBabies, BedSurfaceForItems);

void FrontFacingBed::OnCreate() {
  thisEffectObject = GetComponent<EffectObject>();
  // With a switch the bed starts in the waking state until the switch reports off; without one
  // this stays true for good.
  shouldSleep = !thisEffectObject;
}

void FrontFacingBed::OnActivate() { Subscribe(true); }

void FrontFacingBed::OnDeactivate() { Subscribe(false); }

void FrontFacingBed::Subscribe(bool subscribe) {
  // Adding and removing share one list of handlers, so whatever activation ties is untied by
  // deactivation.
  auto follow = [&](auto& event, auto handler) { subscribe ? event.Add(this, handler) : event.Remove(this, handler); };
  if (thisEffectObject) {
    follow(thisEffectObject->Tappable.OnTurnedOn, &FrontFacingBed::OnSwitchedOn);
    follow(thisEffectObject->Tappable.OnTurnedOff, &FrontFacingBed::OnSwitchedOff);
  }
  if (BedSurface) {
    follow(BedSurface->OnAttachPost, &FrontFacingBed::OnAttachedToGrownUps);
    follow(BedSurface->OnDetachPost, &FrontFacingBed::OnDetachedFromGrownUps);
  }
  if (BedSurfaceForBabies) {
    follow(BedSurfaceForBabies->OnAttachPost, &FrontFacingBed::OnAttachedToBabies);
    follow(BedSurfaceForBabies->OnDetachPost, &FrontFacingBed::OnDetachedFromBabies);
  }
  if (BedSurfaceForItems) {
    follow(BedSurfaceForItems->OnAttachPost, &FrontFacingBed::OnAttachedToPets);
    follow(BedSurfaceForItems->OnDetachPost, &FrontFacingBed::OnDetachedFromPets);
  }
}

void FrontFacingBed::OnSwitchedOn(bool /*silently*/, bool /*remotely*/) {
  shouldSleep = false;
  UpdateState();
}

void FrontFacingBed::OnSwitchedOff(bool /*silently*/, bool /*remotely*/) {
  shouldSleep = true;
  UpdateState();
}

void FrontFacingBed::OnAttached(Ref<VudizSurface> place, Ref<ComponentContainer> thing) {
  ShowOtherPlaces(place, false);
  if (place == BedSurfaceForItems) {
    attachedPet = thing.As<Pet>();
  } else {
    attachedCharacter = thing.As<Character>();
  }
  // A newcomer is only put to sleep here; in the waking state it is left as it came.
  if (shouldSleep) UpdateState();
}

void FrontFacingBed::OnDetached(Ref<VudizSurface> place, Ref<ComponentContainer> /*thing*/) {
  if (place == BedSurfaceForItems) {
    attachedPet = nullptr;
  } else {
    attachedCharacter = nullptr;
  }
  ShowOtherPlaces(place, true);
}

void FrontFacingBed::ShowOtherPlaces(Ref<VudizSurface> taken, bool shown) {
  for (Ref<VudizSurface> place : {BedSurface, BedSurfaceForBabies, BedSurfaceForItems}) {
    if (place && place != taken) place->node()->SetActive(shown);
  }
}

// Does nothing for an empty bed, so a switch flipped then only stores shouldSleep, which the next
// newcomer meets in OnAttached.
void FrontFacingBed::UpdateState() {
  if (attachedCharacter) {
    if (!shouldSleep) {
      attachedCharacter->WakeUpRemotely();
    } else if (BedSurface) {
      attachedCharacter->BedReact(BedSurface->BedHeadSide, true, false, false, true);
    }
  } else if (attachedPet) {
    if (!shouldSleep) {
      attachedPet->WakeUp();
    } else if (BedSurfaceForItems) {
      attachedPet->BedReact(BedSurfaceForItems->BedHeadSide, true, false, false, true);
    }
  }
}
