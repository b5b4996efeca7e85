/*
 * Takes over the depths of the start screen's characters and pets on any load but the first.
 * OnCreate decides this once and turns off the scene handler's z sorting. From then on LateTick
 * writes each z anew every frame, worked out from the place in the list, with the shadow one
 * thickness further on.
 */
#include "startscreen/parade/StartScreenSortingHack.h"

#include "characters/Character.h"
#include "frame/CSTransform.h"
#include "frame/LoadingManager.h"
#include "placement/SceneDepthHandler.h"
#include "puzzles/Pet.h"
#include "startscreen/parade/StartScreenCharacters.h"
#include "startscreen/parade/StartScreenPets.h"

DESCRIBE(StartScreenSortingHack, Behaviour, startScreenCharacters, startScreenPets, characterOffsetZ,
         characterThickness, petOffsetZ, petThickness);

void StartScreenSortingHack::OnCreate() {
  if (LoadingManager::GetIsFirstLoad()) return;
  shouldSortHack = true;
  if (Ref<SceneDepthHandler> handler = Scenes::Find<SceneDepthHandler>()) handler->IsSortZEnabled = false;
}

void StartScreenSortingHack::LateTick() {
  if (!shouldSortHack) return;
  if (startScreenCharacters) {
    const List<Ref<Character>>& characters = startScreenCharacters->Characters;
    for (int i = 0; i < characters.Count(); ++i) {
      // A rider, and the doctor at the gurney, sort with what carries them, as on a first visit.
      if (!characters[i] || characters[i]->DepthSorting.CurrentBaseSorter) continue;
      // With offset 10 and thickness 0.5, the character at index 2 gets 11 and its shadow 11.5. A
      // skipped character still uses up its index, so the others keep their depth when one gets on
      // or off a vehicle.
      const float z = characterOffsetZ + characterThickness * static_cast<float>(i);
      CSTransform::SetZ(characters[i]->transform(), z);
      if (startScreenCharacters->Shadows.HasIndex(i) && startScreenCharacters->Shadows[i])
        CSTransform::SetZ(startScreenCharacters->Shadows[i], z + characterThickness);
    }
  }
  if (startScreenPets) {
    const List<Ref<Pet>>& pets = startScreenPets->Pets;
    for (int i = 0; i < pets.Count(); ++i) {
      const float z = petOffsetZ + petThickness * static_cast<float>(i);
      if (!pets[i]) continue;
      // StartPet makes this the pet's pivot. The pivot takes the depth, and the zero local z below
      // keeps the pet exactly at it.
      CSTransform::SetZ(pets[i]->WalkingComponent.TransformToRotate, z);
      CSTransform::SetLocalZ(pets[i]->transform(), 0);
      if (startScreenPets->Shadows.HasIndex(i) && startScreenPets->Shadows[i])
        CSTransform::SetZ(startScreenPets->Shadows[i], z + petThickness);
    }
  }
}
