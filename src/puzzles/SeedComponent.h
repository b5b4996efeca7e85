#pragma once

#include "objects/KeloComponent.h"
#include "persistence/IDcomponent.h"

/// The part that makes an item a seed or a fertilizer; see `CropGrower`.
class SeedComponent : public KeloComponent {
 public:
  struct SerializableSeed {
    List<IDcomponent> ProduceHashes;

    void Save(const SeedComponent& seed) { ProduceHashes = seed.ProduceHashes; }
    void Load(SeedComponent& seed) const { seed.ProduceHashes = ProduceHashes; }
  };

  bool Enabled = false;
  bool IsFertilizer = false;
  int CropCacheIndex = 0;  ///< Into `CropCache::AllCrops`.

  List<IDcomponent> ProduceHashes;  ///< What has grown from it.
};
