// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/CharacterPool.h"

auto CharacterPool::Instance() -> Ref<CharacterPool> { NotBuiltYet("CharacterPool::Instance"); }
auto CharacterPool::SpaceForMoreCharacters() -> bool { NotBuiltYet("CharacterPool::SpaceForMoreCharacters"); }
auto CharacterPool::LoadPoolCharacters(bool /*force*/) -> void { NotBuiltYet("CharacterPool::LoadPoolCharacters"); }
auto CharacterPool::GetTemplatePathForAge(AgeSetting /*age*/) -> std::string {
  NotBuiltYet("CharacterPool::GetTemplatePathForAge");
}
auto CharacterPool::GetPooledCharacter(const std::string& /*templatePath*/) const -> const PooledCharacter& {
  NotBuiltYet("CharacterPool::GetPooledCharacter");
}
auto CharacterPool::GetCharacter(const std::string& /*templatePath*/) -> Ref<Node> {
  NotBuiltYet("CharacterPool::GetCharacter");
}
auto CharacterPool::ReturnCharacter(Ref<Character> /*character*/, bool /*isBeingReplaced*/, bool /*save*/) -> void {
  NotBuiltYet("CharacterPool::ReturnCharacter");
}
auto CharacterPool::ReturnAllCharacters(bool /*save*/) -> void { NotBuiltYet("CharacterPool::ReturnAllCharacters"); }
auto CharacterPool::GetAgeSpecificTransformData(AgeSetting /*age*/) const -> const List<PooledCharacter::Child>& {
  NotBuiltYet("CharacterPool::GetAgeSpecificTransformData");
}
auto CharacterPool::ApplyTransformDataForAge(Ref<Node> /*character*/, AgeSetting /*age*/, int /*startIndex*/) const
    -> void {
  NotBuiltYet("CharacterPool::ApplyTransformDataForAge");
}
auto CharacterPool::ApplyTransformDataForTemplatePath(Ref<Node> /*character*/, const std::string& /*templatePath*/,
                                                      int /*startIndex*/) const -> void {
  NotBuiltYet("CharacterPool::ApplyTransformDataForTemplatePath");
}
auto CharacterPool::SpawnPoolItems() -> void { NotBuiltYet("CharacterPool::SpawnPoolItems"); }
auto CharacterPool::GetItemFromCache(const IDcomponent& /*id*/) -> Ref<Node> {
  NotBuiltYet("CharacterPool::GetItemFromCache");
}
auto CharacterPool::TryRemoveItemFromCache(const IDcomponent& /*id*/) -> bool {
  NotBuiltYet("CharacterPool::TryRemoveItemFromCache");
}
auto CharacterPool::RemoveItemsFromCacheIfNeeded() -> void {
  NotBuiltYet("CharacterPool::RemoveItemsFromCacheIfNeeded");
}
auto CharacterPool::ClearCache() -> void { NotBuiltYet("CharacterPool::ClearCache"); }
auto CharacterPool::OnCreate() -> void { NotBuiltYet("CharacterPool::OnCreate"); }
auto CharacterPool::CreateBody() -> void { NotBuiltYet("CharacterPool::CreateBody"); }
auto CharacterPool::TakeVacantBody(const std::string& /*templatePath*/) -> Ref<Character> {
  NotBuiltYet("CharacterPool::TakeVacantBody");
}
auto CharacterPool::ReplaceLeastRecentCharacter(const std::string& /*templatePath*/) -> void {
  NotBuiltYet("CharacterPool::ReplaceLeastRecentCharacter");
}
auto CharacterPool::Morph(Ref<Character> /*body*/, const PooledCharacter& /*pooled*/) -> void {
  NotBuiltYet("CharacterPool::Morph");
}
auto CharacterPool::Unpark(Ref<Character> /*body*/) -> void { NotBuiltYet("CharacterPool::Unpark"); }
auto CharacterPool::Park(Ref<Character> /*body*/, double /*timeStamp*/) -> void { NotBuiltYet("CharacterPool::Park"); }
auto CharacterPool::Forget(Ref<Character> /*body*/) -> void { NotBuiltYet("CharacterPool::Forget"); }
auto CharacterPool::SaveReturned(Ref<Character> /*character*/, bool /*isBeingReplaced*/) -> void {
  NotBuiltYet("CharacterPool::SaveReturned");
}
auto CharacterPool::EmptyHierarchy(Ref<Node> /*parent*/, Return& /*leaving*/) -> void {
  NotBuiltYet("CharacterPool::EmptyHierarchy");
}
auto CharacterPool::EmptyContainer(Ref<ComponentContainer> /*container*/, Return& /*leaving*/) -> void {
  NotBuiltYet("CharacterPool::EmptyContainer");
}
auto CharacterPool::CacheItemsAtEndOfFrame(List<Ref<Item>> /*items*/) -> Routine {
  NotBuiltYet("CharacterPool::CacheItemsAtEndOfFrame");
}
auto CharacterPool::CacheItem(Ref<Item> /*item*/) -> void { NotBuiltYet("CharacterPool::CacheItem"); }
