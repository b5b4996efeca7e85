#pragma once

#include "objects/Trash.h"
#include "presentation/sound/PlayRandomClip.h"

class Item;
namespace engine {
class ParticleSystem;
}

/// A shredder: a bin that takes only paper and food, and sprays what it shreds, food in its own colours.
class PaperShredder : public Trash {
 public:
  Ref<Item> Owner;  ///< Switches the shredder off and on with its containers.
  Ref<ParticleSystem> PostTrashParticles;
  PlayRandomClip PostTrashSound;
  Ref<ParticleSystem> PostTrashFoodParticles;
  PlayRandomClip PostTrashFoodSound;
  Ref<ParticleSystem> PostTrashMiscParticles;
  PlayRandomClip PostTrashMiscSound;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnTrashed(Ref<Item> item);
};
