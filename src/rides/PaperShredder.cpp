/*
 * Adds a spray to the base bin: an item reported by OnEatItem sets off one of three pairs of
 * particles and sound, for food, paper or anything else.
 */
#include "rides/PaperShredder.h"

#include "engine/particles/ParticleSystem.h"
#include "objects/Item.h"

DESCRIBE(PaperShredder, Trash, Owner, PostTrashParticles, PostTrashSound, PostTrashFoodParticles, PostTrashFoodSound,
         PostTrashMiscParticles, PostTrashMiscSound);

namespace {

void Spray(Ref<ParticleSystem> particles, PlayRandomClip& sound) {
  if (particles) particles->Play();
  if (sound.Enabled) sound.Play();
}

}  // namespace

void PaperShredder::OnCreate() {
  if (Owner) Owner->Shredder = this;
  Trash::OnCreate();
}

void PaperShredder::OnActivate() {
  Trash::OnActivate();
  OnEatItem.Add(this, &PaperShredder::OnTrashed);
}

void PaperShredder::OnDeactivate() {
  Trash::OnDeactivate();
  OnEatItem.Remove(this, &PaperShredder::OnTrashed);
}

void PaperShredder::OnTrashed(Ref<Item> item) {
  if (!item) return;
  // Food is tested first, so an edible item tagged as paper still sprays as food.
  if (item->Trashable.Edible) {
    if (PostTrashFoodParticles) {
      for (Ref<ParticleSystem> particles :
           PostTrashFoodParticles->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        // Coloured before playing, since a start colour is given to particles as they are emitted.
        particles->StartColor = ColorRange(item->Trashable.FoodPrimary, item->Trashable.FoodSecondary);
      }
    }
    Spray(PostTrashFoodParticles, PostTrashFoodSound);
  } else if (item->HasTag(Tag::Paper)) {
    Spray(PostTrashParticles, PostTrashSound);
  } else {
    Spray(PostTrashMiscParticles, PostTrashMiscSound);
  }
}
