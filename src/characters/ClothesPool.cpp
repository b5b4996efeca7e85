// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/ClothesPool.h"

auto ClothesPool::Instance() -> Ref<ClothesPool> { NotBuiltYet("ClothesPool::Instance"); }
auto ClothesPool::LoadPoolClothes() -> void { NotBuiltYet("ClothesPool::LoadPoolClothes"); }
auto ClothesPool::GetPooledClothes(const std::string& /*templatePath*/) const -> const PooledClothes& {
  NotBuiltYet("ClothesPool::GetPooledClothes");
}
auto ClothesPool::GetClothes(const std::string& /*templatePath*/) -> Ref<Node> {
  NotBuiltYet("ClothesPool::GetClothes");
}
auto ClothesPool::ReturnClothes(Ref<Item> /*item*/, bool /*save*/) -> void {
  NotBuiltYet("ClothesPool::ReturnClothes");
}
auto ClothesPool::ClearCache() -> void { NotBuiltYet("ClothesPool::ClearCache"); }
auto ClothesPool::OnCreate() -> void { NotBuiltYet("ClothesPool::OnCreate"); }
auto ClothesPool::CreateItem() -> void { NotBuiltYet("ClothesPool::CreateItem"); }
auto ClothesPool::Forget(Ref<Item> /*item*/) -> void { NotBuiltYet("ClothesPool::Forget"); }
auto ClothesPool::Morph(Ref<Item> /*item*/, const PooledClothes& /*pooled*/) const -> void {
  NotBuiltYet("ClothesPool::Morph");
}
