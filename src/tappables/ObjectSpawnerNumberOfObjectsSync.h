/*
 * Pairs each spawner's owner with the count it had when last synchronised, from which changes are
 * found.
 */
#pragma once

#include "engine/Engine.h"

class Item;

/// Makes several spawners share one stock.
class ObjectSpawnerNumberOfObjectsSync : public Behaviour {
 public:
  struct SyncedSpawner {
    Ref<Item> Owner;

    // Negative until it has been read.
    int PreviousNumberOfObjects = -1;
  };

  List<SyncedSpawner> Spawners;

 protected:
  void OnFirstFrame() override;

 private:
  void LateTick() override;
};
