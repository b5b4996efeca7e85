// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/HatSpot.h"

auto HatSpot::OnCreate() -> void { NotBuiltYet("HatSpot::OnCreate"); }
auto HatSpot::OnActivate() -> void { NotBuiltYet("HatSpot::OnActivate"); }
auto HatSpot::OnDeactivate() -> void { NotBuiltYet("HatSpot::OnDeactivate"); }
auto HatSpot::SetCurrentHat(Ref<Item> /*hat*/) -> void { NotBuiltYet("HatSpot::SetCurrentHat"); }
auto HatSpot::AddHat(Ref<ComponentContainer> /*object*/) -> void { NotBuiltYet("HatSpot::AddHat"); }
auto HatSpot::RemoveHat(Ref<ComponentContainer> /*object*/) -> void { NotBuiltYet("HatSpot::RemoveHat"); }
auto HatSpot::PlaceHat(Ref<ComponentContainer> /*object*/) -> void { NotBuiltYet("HatSpot::PlaceHat"); }
auto HatSpot::SetHatPositionAndRotationImmediately(Ref<Item> /*hat*/) -> void {
  NotBuiltYet("HatSpot::SetHatPositionAndRotationImmediately");
}
auto HatSpot::Reset() -> void { NotBuiltYet("HatSpot::Reset"); }
auto HatSpot::CounterMirror(bool /*mirrored*/) -> void { NotBuiltYet("HatSpot::CounterMirror"); }
