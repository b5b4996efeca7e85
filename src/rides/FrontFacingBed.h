#pragma once

#include "engine/Engine.h"

class Character;
class ComponentContainer;
class EffectObject;
class Pet;
class VudizSurface;

/// A bed seen from the front, for a grown-up, a baby or a pet. Its switch (a lamp or a blanket) wakes its sleeper when
/// on and puts it to sleep when off; a bed without a switch sends everyone to sleep.
class FrontFacingBed : public Behaviour {
 public:
  Ref<VudizSurface> BedSurface, BedSurfaceForBabies, BedSurfaceForItems;

  bool ShouldSleep() const { return shouldSleep; }
  void UpdateState();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnSwitchedOn(bool silently, bool remotely);
  void OnSwitchedOff(bool silently, bool remotely);
  // Each place has handlers of its own, since its events do not name it.
  void OnAttachedToGrownUps(Ref<ComponentContainer> thing) { OnAttached(BedSurface, thing); }
  void OnAttachedToBabies(Ref<ComponentContainer> thing) { OnAttached(BedSurfaceForBabies, thing); }
  void OnAttachedToPets(Ref<ComponentContainer> thing) { OnAttached(BedSurfaceForItems, thing); }
  void OnDetachedFromGrownUps(Ref<ComponentContainer> thing) { OnDetached(BedSurface, thing); }
  void OnDetachedFromBabies(Ref<ComponentContainer> thing) { OnDetached(BedSurfaceForBabies, thing); }
  void OnDetachedFromPets(Ref<ComponentContainer> thing) { OnDetached(BedSurfaceForItems, thing); }
  void OnAttached(Ref<VudizSurface> place, Ref<ComponentContainer> thing);
  void OnDetached(Ref<VudizSurface> place, Ref<ComponentContainer> thing);
  void Subscribe(bool subscribe);
  void ShowOtherPlaces(Ref<VudizSurface> taken, bool shown);

  Ref<EffectObject> thisEffectObject;
  bool shouldSleep = true;
  Ref<Character> attachedCharacter;
  Ref<Pet> attachedPet;
};
