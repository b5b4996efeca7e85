#include "puzzles/SeedComponent.h"

#include "persistence/Persist.h"

PERSIST(SeedComponent::SerializableSeed, void, SerializableSeed, ProduceHashes);
