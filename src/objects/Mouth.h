#pragma once

#include "objects/ComponentContainer.h"

class Character;
class CollisionArea;
class FaceAnimator;
class Liquid;
class Pet;
namespace engine {
class ParticleSystem;
}

/// Where a character or pet eats and drinks. Its area is the first `CollisionArea` on or below its node.
class Mouth : public ComponentContainer {
 public:
  enum class EnumPostEatAction { Destroy, DoNothing };

  static inline List<Ref<Mouth>> AllMouths;

  Ref<::FaceAnimator> FaceAnimator;
  Ref<ParticleSystem> EatParticles;  ///< The template of the crumbs.

  Ref<CollisionArea> MouthArea;
  // The food sets these.
  Color CurParticleColor = Color::White(), CurSubparticleColor = Color::White();
  Ref<ParticleSystem> PostEatParticles;

  // The owner sets one of these.
  Ref<Character> owner;
  Ref<Pet> ownerPet;

  Event<Ref<ComponentContainer>> OnEat;
  Event<const Liquid&> OnDrink;

  /// The mouth of a character or pet; empty for anything else.
  static Ref<Mouth> Of(Ref<ComponentContainer> creature);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void PlayParticles();
  /// Answers what is to become of the food.
  virtual EnumPostEatAction ReactToEating(Ref<ComponentContainer> eaten);
  void ReactToDrinking(const Liquid& liquid);

 private:
  Ref<ParticleSystem> SpawnAtMouth(Ref<ParticleSystem> effect);
  void SortWithHead(Ref<ParticleSystem> effect) const;
  Routine PlayAfter(Ref<ParticleSystem> crumbs, Ref<ParticleSystem> effect);
  void Digest(Tag tag);
};
