/*
 * Hangs a breath effect on the mouths of those who enter the area and removes it when they leave
 * or the area is deactivated. EnterEvent gathers the mouths and AttachBreath makes the nodes. The
 * table attachedMouths_ ties each mouth to its one breath, and both ExitEvent and OnDeactivate
 * destroy through it.
 */
#include "characters/BreathArea.h"

#include "characters/Character.h"
#include "objects/Mouth.h"
#include "puzzles/Pet.h"

DESCRIBE(BreathArea, EventAreaBase, breathParticles, isUnderwaterArea);

namespace {

Ref<Mouth> MouthOf(Ref<PlaysetObject> object) {
  if (auto character = object.As<Character>()) return character->MyMouth;
  auto pet = object.As<Pet>();
  return pet ? pet->MyMouth : Ref<Mouth>();
}

}  // namespace

/// Those standing in the area before it ran breathe too.
void BreathArea::OnFirstFrame() {
  for (Ref<Character> character : Character::AllInScene.Copy()) {
    if (character) character->CheckForEventAreas();
  }
}

void BreathArea::OnDeactivate() {
  List<Ref<Node>> breaths = attachedMouths_.Values();
  for (int i = breaths.Count() - 1; i >= 0; --i) {
    if (breaths[i]) Destroy(breaths[i]);
  }
  attachedMouths_.Clear();
  EventAreaBase::OnDeactivate();
}

void BreathArea::EnterEvent(Ref<PlaysetObject> object) {
  EventAreaBase::EnterEvent(object);
  // Tests the entering object alone; pets among its children get their breath on the strength of
  // that one answer.
  if (!CanBreathe(object)) return;
  if (Ref<Mouth> mouth = MouthOf(object)) AttachBreath(mouth);
  // A pet on a character's head breathes as well.
  for (Ref<Pet> pet : object->GetComponentsInChildren<Pet>()) {
    if (pet->MyMouth) AttachBreath(pet->MyMouth);
  }
}

bool BreathArea::CanBreathe(Ref<PlaysetObject> object) const {
  if (!object.Is<Character>() && !object.Is<Pet>()) return true;
  if (!isUnderwaterArea) return !object->IsInWater();
  // Under water a character breathes, and a pet is refused when FloatsOnWater and UseFloatBool are
  // both set.
  return !object.Is<Pet>() || !(object->FloatsOnWater && object->UseFloatBool);
}

void BreathArea::ExitEvent(Ref<PlaysetObject> object) {
  EventAreaBase::ExitEvent(object);
  List<Ref<Mouth>> mouths;
  if (Ref<Mouth> mouth = MouthOf(object)) mouths.Add(mouth);
  for (Ref<Pet> pet : object->GetComponentsInChildren<Pet>()) mouths.Add(pet->MyMouth);
  for (Ref<Mouth> mouth : mouths) {
    // Asks the table and not CanBreathe, so that a breath goes even if the object has moved into
    // or out of water since it entered.
    const Ref<Node>* breath = attachedMouths_.Find(mouth);
    if (!breath) continue;
    if (*breath) Destroy(*breath);
    attachedMouths_.Remove(mouth);
  }
}

void BreathArea::AttachBreath(Ref<Mouth> mouth) {
  // Makes repeated entries harmless: a mouth already in the table keeps the breath it has.
  if (!mouth || attachedMouths_.Contains(mouth) || !breathParticles) return;
  Ref<Node> breath = Instantiate(breathParticles, mouth->transform()->Position(), Quat{1, 0, 0, 0});
  attachedMouths_.Add(mouth, breath);
  for (Ref<ComponentContainer> container :
       breath->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive)) {
    container->MySaveState.Instantiated = true;
  }
  if (auto root = breath->GetComponent<ComponentContainer>()) {
    root->DepthSorting.AttachToParentDepthSorter(mouth->transform(), false, -1);
    root->DepthSorting.SortInHierarchy = DepthSort::SortOrder::Front;
    root->DepthSorting.CalculateBaseThickness();
    root->DepthSorting.Sort();
  } else {
    breath->SetParent(mouth->transform());
  }
  // Centres the breath on the mouth, but keeps the depth it was left with after attaching and
  // sorting.
  breath->SetLocalPosition({0, 0, breath->LocalPosition().z});
}
