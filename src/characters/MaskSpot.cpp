// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/MaskSpot.h"

auto MaskSpot::OnCreate() -> void { NotBuiltYet("MaskSpot::OnCreate"); }
auto MaskSpot::OnActivate() -> void { NotBuiltYet("MaskSpot::OnActivate"); }
auto MaskSpot::OnFirstFrame() -> void { NotBuiltYet("MaskSpot::OnFirstFrame"); }
auto MaskSpot::OnDeactivate() -> void { NotBuiltYet("MaskSpot::OnDeactivate"); }
auto MaskSpot::SetCurrentMask(Ref<Item> /*mask*/) -> void { NotBuiltYet("MaskSpot::SetCurrentMask"); }
auto MaskSpot::AddMask(Ref<ComponentContainer> /*object*/) -> void { NotBuiltYet("MaskSpot::AddMask"); }
auto MaskSpot::RemoveMask(Ref<ComponentContainer> /*object*/) -> void { NotBuiltYet("MaskSpot::RemoveMask"); }
auto MaskSpot::PlaceMask(Ref<ComponentContainer> /*object*/) -> void { NotBuiltYet("MaskSpot::PlaceMask"); }
auto MaskSpot::SetMaskPositionAndRotationImmediate(Ref<Item> /*mask*/) -> void {
  NotBuiltYet("MaskSpot::SetMaskPositionAndRotationImmediate");
}
auto MaskSpot::GetThingsToShowFromCounters() const -> AttachableComponent::ThingsToShow {
  NotBuiltYet("MaskSpot::GetThingsToShowFromCounters");
}
auto MaskSpot::Reset() -> void { NotBuiltYet("MaskSpot::Reset"); }
auto MaskSpot::UpdateHatSpotToRaiseOriginalPosition() -> void {
  NotBuiltYet("MaskSpot::UpdateHatSpotToRaiseOriginalPosition");
}
auto MaskSpot::SwapBridle(Ref<Item> /*bridle*/) -> void { NotBuiltYet("MaskSpot::SwapBridle"); }
auto MaskSpot::Count(const Item& /*mask*/, int /*step*/) -> void { NotBuiltYet("MaskSpot::Count"); }
auto MaskSpot::ShowHairAndEars() const -> void { NotBuiltYet("MaskSpot::ShowHairAndEars"); }
auto MaskSpot::ReactNextFrame(Ref<PlaysetObject> /*mask*/) -> Routine { NotBuiltYet("MaskSpot::ReactNextFrame"); }
auto MaskSpot::ReactDelayed(Ref<PlaysetObject> /*mask*/) -> void { NotBuiltYet("MaskSpot::ReactDelayed"); }
