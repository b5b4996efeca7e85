// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "food/CookingArea.h"

auto CookingArea::OnCreate() -> void { NotBuiltYet("CookingArea::OnCreate"); }
auto CookingArea::OnActivate() -> void { NotBuiltYet("CookingArea::OnActivate"); }
auto CookingArea::ManagedLateTick() -> void { NotBuiltYet("CookingArea::ManagedLateTick"); }
auto CookingArea::OnDeactivate() -> void { NotBuiltYet("CookingArea::OnDeactivate"); }
auto CookingArea::TurnOn(bool /*on*/) -> void { NotBuiltYet("CookingArea::TurnOn"); }
auto CookingArea::OnItemMoved(Ref<Item> /*item*/) -> void { NotBuiltYet("CookingArea::OnItemMoved"); }
auto CookingArea::TryStopCookItem(Ref<Item> /*item*/) -> bool { NotBuiltYet("CookingArea::TryStopCookItem"); }
auto CookingArea::StartCookItem(Ref<CookingArea> /*usedArea*/, Ref<Item> /*item*/) -> void {
  NotBuiltYet("CookingArea::StartCookItem");
}
auto CookingArea::HotAreaAt(Vec3 /*point*/) -> Ref<CookingArea> { NotBuiltYet("CookingArea::HotAreaAt"); }
auto CookingArea::RemoveSmoke(Ref<Item> /*item*/) -> void { NotBuiltYet("CookingArea::RemoveSmoke"); }
