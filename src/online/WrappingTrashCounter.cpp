// Partly built: the bodies that throw are not written yet, and until then some fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "online/WrappingTrashCounter.h"

auto WrappingTrashCounter::IsSpawnAllowed() -> bool { NotBuiltYet("WrappingTrashCounter::IsSpawnAllowed"); }
auto WrappingTrashCounter::IsSpawnAllowed(Ref<Character> /*character*/) -> bool {
  NotBuiltYet("WrappingTrashCounter::IsSpawnAllowed");
}

void WrappingTrashCounter::OnActivate() {
  if (Enabled) ++SpawnedCount;
}

void WrappingTrashCounter::OnDeactivate() {
  if (Enabled) --SpawnedCount;
}
