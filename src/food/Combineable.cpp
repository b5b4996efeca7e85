// Partly built: the bodies that throw are not written yet, and until then some fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "food/Combineable.h"

#include "objects/Item.h"
#include "persistence/Persist.h"
#include "placement/CollisionArea.h"

// Items save these parts with them, so saves are written and read already.
PERSIST(Combineable::SerializableCombineable, void, SerializableCombineable, IsSliced);

auto Combineable::GetAllDeactivatedChildItems(bool /*forceDeactivation*/) const -> List<Ref<Item>> {
  NotBuiltYet("Combineable::GetAllDeactivatedChildItems");
}
auto Combineable::Poof(Ref<Item> /*activeObject*/, Ref<Node> /*transform*/) -> void {
  NotBuiltYet("Combineable::Poof");
}
auto Combineable::Slice(SlicePart /*part*/) const -> Ref<Item> { NotBuiltYet("Combineable::Slice"); }
auto Combineable::JustSliceIt() -> bool { NotBuiltYet("Combineable::JustSliceIt"); }
auto Combineable::DetachSlice() -> void { NotBuiltYet("Combineable::DetachSlice"); }
auto Combineable::CalculateAreasAndDepthSort() -> void { NotBuiltYet("Combineable::CalculateAreasAndDepthSort"); }
auto Combineable::CreateRectangleEncapsulatingAllMeshesInHierachy(Ref<Node> /*transform*/,
                                                                  CollisionAreaTypeEnum /*collisionAreaType*/)
    -> Rectangle {
  NotBuiltYet("Combineable::CreateRectangleEncapsulatingAllMeshesInHierachy");
}
auto Combineable::IsStackable() const -> bool { NotBuiltYet("Combineable::IsStackable"); }
auto Combineable::CanPartnerWith(const Combineable& /*other*/) const -> bool {
  NotBuiltYet("Combineable::CanPartnerWith");
}
auto Combineable::FindPartner() const -> Ref<Item> { NotBuiltYet("Combineable::FindPartner"); }
auto Combineable::MakeDish(Ref<Item> /*partner*/, const KeloTemplateReference& /*dishTemplate*/) -> Ref<Item> {
  NotBuiltYet("Combineable::MakeDish");
}
auto Combineable::StackOn(Ref<Item> /*partner*/) -> Ref<Item> { NotBuiltYet("Combineable::StackOn"); }
auto Combineable::StartStack(Ref<Item> /*partner*/) -> Ref<Item> { NotBuiltYet("Combineable::StartStack"); }
auto Combineable::MoveSlicesTo(Ref<Item> /*stack*/) -> Ref<Item> { NotBuiltYet("Combineable::MoveSlicesTo"); }
auto Combineable::BecomeTopSlice(Ref<Item> /*stack*/) -> Ref<Item> { NotBuiltYet("Combineable::BecomeTopSlice"); }
auto Combineable::CutInto(Ref<Item> /*slice*/) -> void { NotBuiltYet("Combineable::CutInto"); }
auto Combineable::CanDetachSlice() const -> bool { NotBuiltYet("Combineable::CanDetachSlice"); }
auto Combineable::CalculateAreasAndDepthSortDelayed() -> Routine {
  NotBuiltYet("Combineable::CalculateAreasAndDepthSortDelayed");
}
auto Combineable::FitAreaToSlice(Ref<CollisionArea> /*area*/, Ref<Item> /*slice*/) const -> void {
  NotBuiltYet("Combineable::FitAreaToSlice");
}
auto Combineable::FitGroundBox(float /*lift*/) const -> void { NotBuiltYet("Combineable::FitGroundBox"); }
auto Combineable::FitTouchArea(float /*drop*/, float /*extraHeight*/) const -> void {
  NotBuiltYet("Combineable::FitTouchArea");
}
auto Combineable::Dissolve() -> void { NotBuiltYet("Combineable::Dissolve"); }

// What every item does with its food part, food or not.

void Combineable::OnCreate(Ref<ComponentContainer> container) {
  if (!Enabled) return;
  owner_ = container.As<Item>();
  KeloComponent::OnCreate(container);
}

void Combineable::OnActivate() {
  if (!Enabled) return;
  NotBuiltYet("Combineable::OnActivate");
}

void Combineable::OnDeactivate() {
  if (!Enabled) return;
  NotBuiltYet("Combineable::OnDeactivate");
}

void Combineable::OnFirstFrame() {
  if (!Enabled) return;
  NotBuiltYet("Combineable::OnFirstFrame");
}

Ref<Item> Combineable::CombineAndReturn() {
  if (!Enabled) return nullptr;
  NotBuiltYet("Combineable::CombineAndReturn");
}
