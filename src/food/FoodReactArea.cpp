/*
 * Gives each food that enters an area its own coloured particle effect and takes it away when the
 * food leaves. A table from object to effect links the two events, and its count also caps the
 * effects and decides when the looping sound ends.
 */
#include "food/FoodReactArea.h"

#include "engine/particles/ParticleSystem.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"

DESCRIBE(FoodReactArea, EventAreaBase, particleSystem, soundLoop, startSound, stopSound);

void FoodReactArea::OnCreate() {
  EventAreaBase::OnCreate();
  // Its sounds come from the thing that it belongs to.
  if (const Ref<ComponentContainer> owner = GetComponentInParent<ComponentContainer>()) {
    soundLoop.OnCreate(owner);
    startSound.OnCreate(owner);
    stopSound.OnCreate(owner);
  }
}

void FoodReactArea::OnActivate() {
  EventAreaBase::OnActivate();
  // Entries left from an earlier activation would use up the cap and keep the same objects from
  // getting a new effect.
  currentParticleDict_ = {};
}

void FoodReactArea::EnterEvent(Ref<PlaysetObject> object) {
  EventAreaBase::EnterEvent(object);
  // An object that is already listed keeps its one effect, and at the cap further food gets
  // neither effect nor sound.
  if (currentParticleDict_.Count() >= kMaxEffects || currentParticleDict_.Contains(object)) return;
  const Ref<Item> food = object.As<Item>();
  if (!food || !food->Combine.Enabled || !particleSystem) return;
  // The effect starts at the area's position, not at the food's.
  const Ref<Node> effect = VimoExtensions::SpawnUniqueAt(particleSystem, transform()->Position());
  const Ref<ParticleSystem> particles = effect->GetComponentInChildren<ParticleSystem>();
  if (!particles) return;
  particles->StartColor = ColorRange(food->Trashable.FoodPrimary);
  for (int i = 0; i < particles->transform()->ChildCount(); ++i) {
    if (auto inner = particles->transform()->Child(i)->GetComponent<ParticleSystem>()) {
      inner->StartColor = ColorRange(food->Trashable.FoodSecondary);
    }
  }
  particles->transform()->SetParent(transform());
  particles->Play();
  currentParticleDict_.Add(object, particles);
  startSound.Play();
  soundLoop.Play();
}

void FoodReactArea::ExitEvent(Ref<PlaysetObject> object) {
  EventAreaBase::ExitEvent(object);
  if (const Ref<ParticleSystem>* effect = currentParticleDict_.Find(object)) {
    if (*effect) (*effect)->Stop();
    currentParticleDict_.Remove(object);
  }
  // With two foods inside, the first to leave brings the count to 1 and the loop plays on; the
  // second brings it to 0.
  if (currentParticleDict_.Count() > 0) return;
  soundLoop.Stop();
  stopSound.Play();
}
