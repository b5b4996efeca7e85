#pragma once

#include "engine/Engine.h"
#include "food/Combineable.h"
#include "frame/KeloTemplateReference.h"

class ComponentContainer;
class Pet;
namespace engine {
class SoundClip;
}

/// Lets a pet produce something a while after it has eaten a particular food.
class SpawnOnEat : public Behaviour {
 public:
  Combineable::CombineIDEnum combineId = Combineable::CombineIDEnum::None;
  KeloTemplateReference thingToSpawn;
  Ref<Node> spawnTransform;  ///< Where the new thing appears.
  float delay = 0;           ///< Seconds between eating and spawning.
  Ref<Node> spawnEffect;     ///< A particle puff at the mouth; it carries a `ComponentContainer`.
  Ref<SoundClip> spawnSound;

  void Spawn(Ref<ComponentContainer> eaten);

 protected:
  void OnFirstFrame() override;

 private:
  Routine SpawnRoutine(Ref<ComponentContainer> eaten);

  Ref<Pet> pet_;
};
