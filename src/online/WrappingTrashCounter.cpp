// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "online/WrappingTrashCounter.h"

auto WrappingTrashCounter::OnActivate() -> void { NotBuiltYet("WrappingTrashCounter::OnActivate"); }
auto WrappingTrashCounter::OnDeactivate() -> void { NotBuiltYet("WrappingTrashCounter::OnDeactivate"); }
auto WrappingTrashCounter::IsSpawnAllowed() -> bool { NotBuiltYet("WrappingTrashCounter::IsSpawnAllowed"); }
auto WrappingTrashCounter::IsSpawnAllowed(Ref<Character> /*character*/) -> bool {
  NotBuiltYet("WrappingTrashCounter::IsSpawnAllowed");
}
