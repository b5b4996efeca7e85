/*
 * Counts down an interval and then spawns an effect over the hat spot of each character in this
 * water, and over pets' faces if asked. The water's left and right edges are read once, at the
 * first frame.
 */
#include "behaviours/ApplyParticlesToCharacterInWater.h"

#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "characters/HatSpot.h"
#include "engine/physics/Collider.h"
#include "placement/VudizSurface.h"
#include "puzzles/Pet.h"
#include "tappables/EffectObject.h"

DESCRIBE(ApplyParticlesToCharacterInWater, Behaviour, waterSurface, particleTemplate, buttonObject, affectPets,
         particleSpawnInterval);

constexpr Vec3 kOverHat{0, 0, -1};
constexpr Vec3 kOverPetFace{0, 0.3f, -1};

void ApplyParticlesToCharacterInWater::OnFirstFrame() {
  // A full interval passes before the first effects.
  timer_ = particleSpawnInterval;
  Bounds water = waterSurface->SurfaceCollider.GetCollider2D()->WorldBounds();
  leftX_ = water.Min().x;
  rightX_ = water.Max().x;
}

void ApplyParticlesToCharacterInWater::Tick() {
  // Switching the button off pauses the countdown without resetting it: with 2 of 5 seconds left,
  // 2 remain when it is on again.
  if (timer_ <= 0 || (buttonObject && !buttonObject->Tappable.IsOn())) return;
  timer_ -= Time::Delta();
  if (timer_ > 0) return;
  SpawnOverBathers();
  timer_ = particleSpawnInterval;
}

void ApplyParticlesToCharacterInWater::SpawnOverBathers() const {
  for (Ref<Character> character : Character::AllInScene) {
    float x = character->transform()->Position().x;
    // `IsInWater` does not name a surface, so the edges pick out those in this one.
    if (!character->IsInWater() || x <= leftX_ || x >= rightX_) continue;
    Ref<Node> spot = character->HatSpot->transform();
    Instantiate(particleTemplate, spot->Position() + kOverHat, {1, 0, 0, 0}, spot);
  }
  if (!affectPets) return;
  // Pets are found as children of the surface, not by position.
  for (Ref<Pet> pet : waterSurface->GetComponentsInChildren<Pet>()) {
    Ref<Node> face = pet->FaceAnimator->transform();
    Instantiate(particleTemplate, face->Position() + kOverPetFace, {1, 0, 0, 0}, face);
  }
}
