/*
 * Moves a gauge along x by one step for each object that the spawner reports. Spawn and restock
 * events set the bar at once, while the tick eases it towards the target found in the first frame.
 */
#include "behaviours/SpawnerBarCounter.h"

#include "objects/Item.h"

DESCRIBE(SpawnerBarCounter, Behaviour, barGauge, item, minX, maxX, steps);

// The bar is not moved yet: it glides to the stored count.
void SpawnerBarCounter::OnFirstFrame() {
  spawner_ = &item->SpawnerComponent;
  // A travel from 2 to 10 over 4 steps gives 2 units an object, so 3 objects put the bar at its
  // start plus 6.
  stepSize_ = std::abs(maxX - minX) / static_cast<float>(steps);
  startPos_ = barGauge->LocalPosition();
  spawner_->OnSpawnedItem.Add(this, &SpawnerBarCounter::SpawnedItem);
  spawner_->OnRestockedItem.Add(this, &SpawnerBarCounter::RestockedItem);
  targetPos_ = PositionForCount();
  started_ = true;
}

Vec3 SpawnerBarCounter::PositionForCount() const {
  return startPos_ + Vec3(stepSize_ * static_cast<float>(spawner_->GetNumberOfObjects()), 0, 0);
}

void SpawnerBarCounter::SpawnedItem(Ref<Item> /*spawned*/) { SetGaugePos(); }

void SpawnerBarCounter::RestockedItem() { SetGaugePos(); }

void SpawnerBarCounter::SetGaugePos() {
  targetPos_ = PositionForCount();
  barGauge->SetLocalPosition(targetPos_);
}

void SpawnerBarCounter::Tick() {
  if (started_) barGauge->SetLocalPosition(Lerp(barGauge->LocalPosition(), targetPos_, Time::Delta()));
}
