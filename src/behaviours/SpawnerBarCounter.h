#pragma once

#include "engine/Engine.h"

class Item;
class ObjectSpawner;

/// A gauge bar on a dispenser that shows how many objects its spawner still holds.
class SpawnerBarCounter : public Behaviour {
 public:
  Ref<Node> barGauge;
  Ref<Item> item;
  float minX = 0, maxX = 0;  ///< Only their distance, the gauge's travel, counts.
  int steps = 1;             ///< Objects that fill the travel.

  void SpawnedItem(Ref<Item> spawned);
  void RestockedItem();
  /// Puts the bar at once where the count says.
  void SetGaugePos();

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
  Vec3 PositionForCount() const;

  Ref<ObjectSpawner> spawner_;
  float stepSize_ = 0;
  Vec3 startPos_, targetPos_;
  bool started_ = false;
};
