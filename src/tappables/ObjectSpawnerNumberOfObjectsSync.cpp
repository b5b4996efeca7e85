/*
 * Spreads changes in one spawner's count to the others by comparing each count with the one agreed
 * last, late in each frame, once the first frame has read the starting counts.
 */
#include "tappables/ObjectSpawnerNumberOfObjectsSync.h"

#include "objects/Item.h"

DESCRIBE(ObjectSpawnerNumberOfObjectsSync::SyncedSpawner, void, Owner);
DESCRIBE(ObjectSpawnerNumberOfObjectsSync, Behaviour, Spawners);

void ObjectSpawnerNumberOfObjectsSync::OnFirstFrame() {
  for (auto& [owner, previous] : Spawners) {
    if (owner) previous = owner->SpawnerComponent.NumberOfObjects;
  }
}

void ObjectSpawnerNumberOfObjectsSync::LateTick() {
  // With two at 5, one giving an item makes the change -1, and both go to 4.
  int change = 0;
  for (const auto& [owner, previous] : Spawners) {
    if (owner && previous >= 0) change += owner->SpawnerComponent.NumberOfObjects - previous;
  }
  if (change == 0) return;
  for (auto& [owner, previous] : Spawners) {
    if (!owner) continue;
    previous = std::max(previous + change, 0);  // Two may give their last item in the same frame.
    owner->SpawnerComponent.SetNumberOfObjects(previous);
  }
}
