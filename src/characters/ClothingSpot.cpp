// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/ClothingSpot.h"

auto ClothingSpot::OnCreate() -> void { NotBuiltYet("ClothingSpot::OnCreate"); }
auto ClothingSpot::OnActivate() -> void { NotBuiltYet("ClothingSpot::OnActivate"); }
auto ClothingSpot::OnDeactivate() -> void { NotBuiltYet("ClothingSpot::OnDeactivate"); }
auto ClothingSpot::IsBaby() const -> bool { NotBuiltYet("ClothingSpot::IsBaby"); }
auto ClothingSpot::React(const Clothing& /*clothes*/, bool /*dropOldClothes*/, bool /*playEffect*/) -> void {
  NotBuiltYet("ClothingSpot::React");
}
auto ClothingSpot::DropClothes(Ref<Item> /*item*/, bool /*activate*/) -> void {
  NotBuiltYet("ClothingSpot::DropClothes");
}
auto ClothingSpot::ShouldApplyClothingAnimations(const Clothing& /*clothes*/) const -> bool {
  NotBuiltYet("ClothingSpot::ShouldApplyClothingAnimations");
}
auto ClothingSpot::FindOwner() -> void { NotBuiltYet("ClothingSpot::FindOwner"); }
auto ClothingSpot::CheckParts() const -> void { NotBuiltYet("ClothingSpot::CheckParts"); }
auto ClothingSpot::AttachClothes(Ref<ComponentContainer> /*object*/) -> void {
  NotBuiltYet("ClothingSpot::AttachClothes");
}
auto ClothingSpot::TakeOffFor(const Clothing& /*newClothes*/) -> void { NotBuiltYet("ClothingSpot::TakeOffFor"); }
auto ClothingSpot::Draw(const Clothing& /*clothes*/) -> void { NotBuiltYet("ClothingSpot::Draw"); }
