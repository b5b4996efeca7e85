/*
 * Registers the record that saves a seed's produce hashes.
 */
#include "puzzles/SeedComponent.h"

#include "persistence/Persist.h"

PERSIST(SeedComponent::SerializableSeed, void, SerializableSeed, ProduceHashes);
DESCRIBE(SeedComponent, KeloComponent, Enabled, IsFertilizer, CropCacheIndex);
