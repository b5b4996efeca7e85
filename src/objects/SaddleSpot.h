#pragma once

#include "objects/ComponentContainer.h"

class CollisionArea;
class Item;

/// The back of an animal or vehicle: it takes one saddle. Its area is the `CollisionArea` on its node.
class SaddleSpot : public ComponentContainer {
 public:
  static inline List<Ref<SaddleSpot>> AllSaddleSpots;

  bool ShowStrap = true;
  Vec2 StrapPosition;

  Ref<CollisionArea> SaddleArea;
  Ref<Item> currentSaddle;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void AddSaddle(Ref<ComponentContainer> object);
  void RemoveSaddle(Ref<ComponentContainer> object);
  void PlaceSaddle(Ref<Item> saddle);
  void OnSaddleReachedDestination(Ref<PlaysetObject> saddle);
  void Celebrate() const;
};
