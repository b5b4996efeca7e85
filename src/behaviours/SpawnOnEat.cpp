/*
 * Listens to a pet's mouth and, for food with the right combine id, waits, shows an effect at the
 * mouth, spawns a new thing and plays a sound. Each meal starts a routine of its own, so a meal
 * eaten during another's delay neither cancels it nor waits for it.
 */
#include "behaviours/SpawnOnEat.h"

#include "objects/Mouth.h"
#include "objects/VimoExtensions.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"
#include "puzzles/Pet.h"

DESCRIBE(SpawnOnEat, Behaviour, combineId, thingToSpawn, spawnTransform, delay, spawnEffect, spawnSound);

constexpr float kPitchLow = 0.8f, kPitchSpread = 0.4f;

void SpawnOnEat::OnFirstFrame() {
  pet_ = GetComponent<Pet>();
  pet_->MyMouth->OnEat.Add(this, &SpawnOnEat::Spawn);
}

void SpawnOnEat::Spawn(Ref<ComponentContainer> eaten) { StartRoutine(SpawnRoutine(eaten)); }

Routine SpawnOnEat::SpawnRoutine(Ref<ComponentContainer> eaten) {
  const Ref<Item> food = eaten.As<Item>();
  // The food is checked before the wait and not read after it, so the outcome does not depend on
  // what becomes of it meanwhile.
  if (!food || food->Combine.CombineID != combineId) co_return;
  co_await Seconds{delay};

  const Ref<Node> puff = Instantiate(spawnEffect, pet_->MyMouth->transform()->Position(), Quat{1, 0, 0, 0});
  puff->SetParent(pet_->transform());
  puff->GetComponent<ComponentContainer>()->DepthSorting.AttachToParentDepthSorter(pet_->transform());

  const Ref<Node> spawned = VimoExtensions::SpawnUniqueAt(thingToSpawn.GetTemplate(), spawnTransform->Position(),
                                                          Quat{1, 0, 0, 0}, thingToSpawn.KeloTemplateGUID);
  if (Ref<Item> item = spawned->GetComponent<Item>()) item->BoxCastDown();

  if (spawnSound) {
    // The pitch lies between 0.8 and 1.2: a draw of 0.1 gives 0.9.
    AudioManager::Play(AudioParams::Create(spawnSound, transform(), 1, /*force2D=*/true, /*loop=*/false, /*delay=*/0,
                                           kPitchLow + Random::Float(0, kPitchSpread)));
  }
}
