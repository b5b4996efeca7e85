#pragma once

#include "characters/Clothing.h"
#include "objects/ComponentContainer.h"

namespace engine {
class ParticleSystem;
}
class Character;
class FaceAnimator;
class GlowInTheDark;

/// Where a character wears one set of clothes.
class ClothingSpot : public ComponentContainer {
 public:
  /// The active ones that can receive clothes.
  static inline List<Ref<ClothingSpot>> AllClothingSpots;

  Ref<CollisionArea> ClothingArea;
  Ref<::FaceAnimator> FaceAnimator;
  bool HasArms = true;
  Clothing::ClothesTagEnum DontRenderTag = Clothing::ClothesTagEnum::None;  ///< Such clothes are worn unseen.
  bool CanRecieveClothes = true;
  Ref<ParticleSystem> OnChangeParticles;  ///< A template.
  Ref<Character> owner;                   ///< By default the character above.

  Ref<Node> CurrentClothingObject;
  Ref<ComponentContainer> BackClothes;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void Enable() { myEnabled_ = true; }
  void Disable() { myEnabled_ = false; }
  /// False while the owner sleeps.
  bool IsEnabled() const { return myEnabled_; }
  bool IsBaby() const;

  /// Shows the clothes on the body. Attaching their item makes them the current ones.
  void React(const Clothing& clothes, bool dropOldClothes, bool playEffect);
  void DropClothes(Ref<Item> item, bool activate);
  bool ShouldApplyClothingAnimations(const Clothing& clothes) const;
  /// The clothes worn here, also while their item is still being put back after a load.
  Ref<Item> WornClothes() const;
  /// Draws these clothes on the body, or nothing where they are not to be seen.
  void Draw(const Clothing& clothes);

 private:
  void FindOwner();
  void CheckParts() const;
  void AttachClothes(Ref<ComponentContainer> object);
  void TakeOffFor(const Clothing& newClothes);

  bool myEnabled_ = true;
  List<Ref<GlowInTheDark>> glows_;
};
