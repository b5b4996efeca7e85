#pragma once

#include "objects/KeloComponent.h"
#include "objects/Tag.h"

namespace engine {
class ParticleSystem;
}
namespace Vimo {
class TagBehaviour;
}
class Character;
class FaceAnimator;
class Pet;

/// The part that makes a character or pet ill and well again. Diseases and cures are the tags of what it eats.
class HealthComponent : public KeloComponent {
 public:
  enum class BodyParts { Body, Face, Mouth, BackClothes, Butt, Nose, HeadPivot };

  struct Disease {
    Tag ID{};
    Color SkinColor;
    bool VibrateHead = false;
    Ref<Node> ParticleTemplate;
    BodyParts BodyPartParent = BodyParts::Body;
    BodyParts BodyPartPosition = BodyParts::Body;

    Ref<ComponentContainer> ParticleRoot;
    List<Ref<ParticleSystem>> SpawnedParticles;
    bool MarkedForRemoval = false;
  };

  /// Copy it to clone it.
  struct SerializableHealthComponent {
    List<Tag> CurrentDiseaseTags;

    void Save(const HealthComponent& health);
    void Load(HealthComponent& health) const;
  };

  static Tag GetRandomOrdinaryDisease();
  static bool IsDisease(Tag tag);
  static bool IsCure(Tag tag);
  static bool AnyIsDisease(Ref<Vimo::TagBehaviour> tags);
  static bool CureTagMatchesDiseaseTag(Tag cure, Tag disease);

  /// The owner is a character or a pet.
  void OnCreate(Ref<ComponentContainer> container) override;
  void LateTick();

  /// False for a pet that has no `BodyPartsCache`: nothing then has any effect.
  bool _Enabled_() const { return enabled_; }
  /// Spicy food counts, and so does a cured disease whose particles still linger.
  bool IsSick() const { return !currentDiseases_.Empty(); }

  /// Applies a disease or a cure, and ignores any other tag.
  void AddHealthState(Tag tag, bool silently);
  void ApplyDisease(Tag tag, bool silently);
  void ApplyCure(Tag tag, bool silently);
  /// Spicy food acts as a disease, after which everything is cured.
  void TryAddingFoodEffects(Tag tag, float cureTime, bool silently);

  /// Notes where the character's head rests.
  void SetupCharacterSpecifics();
  /// Takes all diseases away without a show.
  void ResetCharacterChanges();
  /// Shows the diseases in full from the next frame on.
  void LoadDiseases();

  Ref<Node> GetBodyPart(BodyParts part) const;
  Vec3 GetBodyPartPosition(BodyParts part) const;
  Color CurrentDiseaseColor() const { return currentDiseaseColor_; }

 private:
  static const List<Disease>& AllDiseases();

  Ref<FaceAnimator> Face() const;
  void SetBodyColor(Color color) const;
  void SetBodyFloat(float value) const;
  void UpdateCurrentDiseaseColor();
  void SpawnParticles(Disease& disease) const;
  bool RemoveCuredDiseases();
  void Recover();
  void Slope();
  void TrembleHead() const;

  Ref<Character> owner_;
  Ref<Pet> ownerPet_;
  bool enabled_ = true;
  float cureTimer_ = 0;
  List<Disease> currentDiseases_;

  Ref<Node> head_;
  Vec2 headPosOriginal_, headPosSick_;
  float slopingProgress_ = 1;  ///< Of the way into looking ill, or out of it.
  bool isSlopingLimbs_ = false, oldIsSlopingLimbs_ = false;
  Color oldDiseaseColor_, currentDiseaseColor_;
  float diseaseColorProgress_ = 0;
};
