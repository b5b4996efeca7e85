// Partly built: the bodies that throw are not written yet, and until then some fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "food/LiquidContainer.h"

#include "objects/Item.h"
#include "persistence/Persist.h"

// Items save these parts with them, so saves are written and read already.
PERSIST(LiquidContainer::SerializableLiquidContainer, void, SerializableLiquidContainer, serializableLiquid, UnFillable,
        HasBeenDrunkFrom);

auto LiquidContainer::SerializableLiquidContainer::Save(const LiquidContainer& /*container*/) -> void {
  NotBuiltYet("LiquidContainer::SerializableLiquidContainer::Save");
}
auto LiquidContainer::SerializableLiquidContainer::Load(LiquidContainer& /*container*/) const -> void {
  NotBuiltYet("LiquidContainer::SerializableLiquidContainer::Load");
}
auto LiquidContainer::AddLiquid(Liquid& /*liquid*/, bool /*silently*/) -> void {
  NotBuiltYet("LiquidContainer::AddLiquid");
}
auto LiquidContainer::Empty(bool /*despiteInfinite*/) -> void { NotBuiltYet("LiquidContainer::Empty"); }
auto LiquidContainer::FillAndFish(Liquid& /*liquid*/, const List<KeloTemplateReference>& /*fishableTemplateReferences*/)
    -> void {
  NotBuiltYet("LiquidContainer::FillAndFish");
}
auto LiquidContainer::Boil() -> void { NotBuiltYet("LiquidContainer::Boil"); }
auto LiquidContainer::StopBoil() -> void { NotBuiltYet("LiquidContainer::StopBoil"); }
auto LiquidContainer::ColorLiquid(Color /*color*/) -> void { NotBuiltYet("LiquidContainer::ColorLiquid"); }
auto LiquidContainer::SetRendererEnabled(bool /*enabled*/) -> void {
  NotBuiltYet("LiquidContainer::SetRendererEnabled");
}
auto LiquidContainer::ReportSetUpFaults() const -> void { NotBuiltYet("LiquidContainer::ReportSetUpFaults"); }
auto LiquidContainer::OnHeldInHand(const VTouch& /*touch*/, bool /*inside*/) -> void {
  NotBuiltYet("LiquidContainer::OnHeldInHand");
}
auto LiquidContainer::UpdateSVGMeshInterface() -> void { NotBuiltYet("LiquidContainer::UpdateSVGMeshInterface"); }
auto LiquidContainer::Fill(Liquid& /*liquid*/, bool /*silently*/) -> void { NotBuiltYet("LiquidContainer::Fill"); }
auto LiquidContainer::StandsOnHeat() const -> bool { NotBuiltYet("LiquidContainer::StandsOnHeat"); }
auto LiquidContainer::BoilRoutine() -> Routine { NotBuiltYet("LiquidContainer::BoilRoutine"); }
auto LiquidContainer::FindFishedItem() -> void { NotBuiltYet("LiquidContainer::FindFishedItem"); }
auto LiquidContainer::Catch(const KeloTemplateReference& /*creature*/) -> bool {
  NotBuiltYet("LiquidContainer::Catch");
}
auto LiquidContainer::KeepWaterForCreature() -> void { NotBuiltYet("LiquidContainer::KeepWaterForCreature"); }
auto LiquidContainer::CheckForDispensers() -> void { NotBuiltYet("LiquidContainer::CheckForDispensers"); }
auto LiquidContainer::CheckForMouths(Ref<CollisionArea> /*area*/) -> void {
  NotBuiltYet("LiquidContainer::CheckForMouths");
}
auto LiquidContainer::CheckForLiquidContainers(Ref<CollisionArea> /*area*/) -> void {
  NotBuiltYet("LiquidContainer::CheckForLiquidContainers");
}
auto LiquidContainer::TryPour() -> bool { NotBuiltYet("LiquidContainer::TryPour"); }
auto LiquidContainer::ResetRotations() -> void { NotBuiltYet("LiquidContainer::ResetRotations"); }
auto LiquidContainer::ResetAngle() -> void { NotBuiltYet("LiquidContainer::ResetAngle"); }
auto LiquidContainer::PouringAngle() const -> float { NotBuiltYet("LiquidContainer::PouringAngle"); }
auto LiquidContainer::TurnTo(float /*angle*/, float /*seconds*/, bool /*inWorld*/) -> void {
  NotBuiltYet("LiquidContainer::TurnTo");
}

// What every item does with its liquid part, whether it holds liquids or not.

void LiquidContainer::OnCreate(Ref<ComponentContainer> container) {
  itemOwner_ = container.As<Item>();
  SubComponents.Add(&LiquidComponent);
  if (MeshComponent) NotBuiltYet("LiquidContainer::OnCreate");
  KeloComponent::OnCreate(container);
}

void LiquidContainer::OnActivate() {
  if (!Enabled) return;
  NotBuiltYet("LiquidContainer::OnActivate");
}

void LiquidContainer::OnDeactivate() {
  if (!Enabled) return;
  NotBuiltYet("LiquidContainer::OnDeactivate");
}

void LiquidContainer::OnFirstFrame() {
  if (!Enabled) return;
  NotBuiltYet("LiquidContainer::OnFirstFrame");
}

void LiquidContainer::OnDestroyed() {
  rotateRoutine_ = {};
  boilRoutine_ = {};
  LiquidComponent.OnDestroyed();
}

void LiquidContainer::OnHold() {
  if (!Enabled || !itemOwner_) return;
  NotBuiltYet("LiquidContainer::OnHold");
}

void LiquidContainer::OnMove() {
  if (!Enabled || !itemOwner_) return;
  NotBuiltYet("LiquidContainer::OnMove");
}

void LiquidContainer::OnRelease() {
  if (!Enabled || !itemOwner_) return;
  NotBuiltYet("LiquidContainer::OnRelease");
}
