/*
 * Keeps a shared count of the active torn paper and decides by it whether more may appear.
 */
#include "online/WrappingTrashCounter.h"

#include "characters/Character.h"

DESCRIBE(WrappingTrashCounter, KeloComponent, Enabled);

namespace {

constexpr float kSpawnChance = 0.5f;

}  // namespace

void WrappingTrashCounter::OnActivate() {
  // `Enabled` must not change while the part is active, or the count would no longer balance.
  if (Enabled) ++SpawnedCount;
}

void WrappingTrashCounter::OnDeactivate() {
  if (Enabled) --SpawnedCount;
}

// With five active the answer is false without a random draw.
bool WrappingTrashCounter::IsSpawnAllowed() { return SpawnedCount < maxSpawnCount && Random::Value() > kSpawnChance; }

bool WrappingTrashCounter::IsSpawnAllowed(Ref<Character> character) {
  // Torn paper would be lost on the sidewalk.
  return !(character && character->IsOnSideWalk) && IsSpawnAllowed();
}
