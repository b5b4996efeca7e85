#pragma once

#include "objects/PlaysetObject.h"

class Item;

/// The part that lets an item be thrown away, eaten or paid with.
class TrashableComponent : public KeloComponent {
 public:
  enum class EatTypeEnum { Normal, Crispy, Slushy, Swallow };

  struct SerializableTrashableComponent {
    Color SliceComboFoodPrimaryColor, SliceComboFoodSecondaryColor;

    void Save(const TrashableComponent& part);
    void Load(TrashableComponent& part) const;
  };

  bool Enabled = false;
  bool Edible = false;
  Color FoodPrimary = Color::White(), FoodSecondary = Color::White();  ///< Of its crumbs and stains.
  Ref<ParticleSystem> PostEatParticles;
  EatTypeEnum EatType = EatTypeEnum::Normal;
  bool Cashable = false;
  bool TrashOnTap = false;  ///< A tap turns it into confetti.

  Ref<CollisionArea> trashDetectionArea;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnFirstFrame(Ref<CollisionArea> detectionArea);
  void OnTap();

  /// True when a mouth or a cash register took the released item.
  bool Attach();
  /// True when a bin or a cash register among the hits of a fall took the item.
  bool FindSpecialSurface(const PlaysetObject::CollisionHits& hits, bool goingUp);
  /// Sends a copy of the item flying into the bin, mouth or cash register on `receiver`.
  void ThrowAway(Ref<Node> receiver, bool destroy = true);
  /// Whether the item is or carries something that must not be lost.
  bool ContainsUnthrowable() const;

 private:
  bool FeedToMouth();
  bool Pay();
  bool CanReach(Ref<CollisionArea> area, const ComponentContainer& receiver) const;

  Ref<Item> owner_;
};
