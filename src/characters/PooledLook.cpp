// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/PooledLook.h"

auto CollisionAreaValues::SaveCollisionAreaValues(const CollisionArea& /*area*/) -> void {
  NotBuiltYet("CollisionAreaValues::SaveCollisionAreaValues");
}
auto CollisionAreaValues::LoadCollisionAreaValues(CollisionArea& /*area*/) const -> void {
  NotBuiltYet("CollisionAreaValues::LoadCollisionAreaValues");
}
auto PooledLook::NameForPath(const std::string& /*templatePath*/) -> std::string {
  NotBuiltYet("PooledLook::NameForPath");
}
auto PooledLook::SaveLook(const List<Ref<Node>>& /*nodes*/) -> void { NotBuiltYet("PooledLook::SaveLook"); }
auto PooledLook::LoadLook(const List<Ref<Node>>& /*nodes*/, bool /*forceReload*/) const -> void {
  NotBuiltYet("PooledLook::LoadLook");
}
