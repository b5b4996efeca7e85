#pragma once

#include "engine/Engine.h"
#include "graphics/meshes/Decals.h"

class CollisionArea;
class Item;
class PlaysetObject;

/// Throws food into the scene for ever, from either side in a high arc, twice a second. Where a throw lands it leaves
/// a stain of the food's colour and is gone. Neither the food nor the stains are saved.
class FoodLauncher : public Behaviour {
 public:
  static constexpr int kStains = 50;

  float throwingVelocity = 0.2f;  ///< The flight time that an arc stretches by its length.
  float throwingHeightMin = 10, throwingHeightMax = 20;
  List<std::string> FoodToThrowStrings;  ///< Paths of the food templates.
  Ref<CollisionArea> leftThrowingArea, rightThrowingArea;
  Ref<CollisionArea> landingAreaInFront, landingAreaBehind;
  Ref<Node> InFrontTransform, BehindTransform;  ///< Their z is the depth of what lands in front and behind.

  const List<Ref<Item>>& FoodToThrow() const { return foodToThrow_; }
  static Vec3 GetRandomPointInArea(Ref<CollisionArea> area);
  /// Returns the stain as it was placed.
  Decals::Decal CreateStain(Ref<Item> item);

 protected:
  void OnCreate() override;
  void Tick() override;

 private:
  bool IsInView() const;
  void Throw();
  void OnLanded(Ref<PlaysetObject> object);

  List<Ref<Item>> foodToThrow_;
  Ref<Decals> decals_;
  float launchedFoodAt_ = 0;
};
