#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/KeloComponent.h"

class CollisionArea;
class Item;

/// What a body draws while it wears some clothes. Where there is no animation, nothing is drawn.
struct ClothingAnimations {
  Ref<MeshAnimationAsset> ShirtFrontAnimation, ShirtBackAnimation;
  Ref<MeshAnimationAsset> LeftSleeveAnimation, LeftPantAnimation;
  Ref<MeshAnimationAsset> RightSleeveAnimation, RightPantAnimation;
  bool HidesLegs = false;
};

/// The part that makes an item clothes. Worn, the item is an inactive child of the wearer's `ClothingSpot`, and the
/// body draws these animations.
class Clothing : public KeloComponent {
 public:
  enum class ClothesTagEnum { None = 0, Skeleton = 1, Pregnant = 2, GlowInTheDark = 4, HideLegs = 5, IceSkates = 6 };

  /// Copy it to clone it.
  struct SerializableClothing {
    bool IsClothing = false;
    bool IsWorn = false;
    ClothesTagEnum ClothesTag = ClothesTagEnum::None;

    void Save(const Clothing& part, Ref<Node> transform);
    void Load(Clothing& part) const;
    static void SyncLoadStateWhenInstantiated(Clothing& part) { part.SetUpGlow(); }
  };

  bool Enabled = false;
  Ref<MeshAnimationAsset> ShirtAnimation, BackClothesAnimation;
  Ref<MeshAnimationAsset> LeftSleeveAnimation, LeftPantAnimation;
  Ref<MeshAnimationAsset> RightSleeveAnimation, RightPantAnimation;
  ClothesTagEnum ClothesTag = ClothesTagEnum::None;
  bool ForBabies = false;  ///< Babies wear only these, and nobody else does.

  bool IsWorn = false;
  Ref<Item> Owner;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnFirstFrame(Ref<CollisionArea> detectionArea);

  /// Puts the clothes on the frontmost character that they touch and fit, and tells whether there was one.
  bool Dress();
  void UnFold();
  void Fold();

  ClothingAnimations GetClothingAnimations() const;
  void SetClothingAnimations(const ClothingAnimations& animations);

 private:
  void SetUpGlow();

  Ref<CollisionArea> detectionArea_;
};
