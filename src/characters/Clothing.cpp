// Partly built: the bodies that throw are not written yet, and until then some fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/Clothing.h"

#include "objects/Item.h"
#include "objects/ItemAnimator.h"
#include "persistence/Persist.h"

// Items save these parts with them, so saves are written and read already.
PERSIST(Clothing::SerializableClothing, void, SerializableClothing, IsClothing, IsWorn, ClothesTag);

auto Clothing::SerializableClothing::Save(const Clothing& /*part*/, Ref<Node> /*transform*/) -> void {
  NotBuiltYet("Clothing::SerializableClothing::Save");
}
auto Clothing::SerializableClothing::Load(Clothing& /*part*/) const -> void {
  NotBuiltYet("Clothing::SerializableClothing::Load");
}
auto Clothing::Dress() -> bool {
  if (!Enabled || Owner->HasContent()) return false;
  NotBuiltYet("Clothing::Dress");
}
auto Clothing::GetClothingAnimations() const -> ClothingAnimations { NotBuiltYet("Clothing::GetClothingAnimations"); }
auto Clothing::SetClothingAnimations(const ClothingAnimations& /*animations*/) -> void {
  NotBuiltYet("Clothing::SetClothingAnimations");
}
auto Clothing::SetUpGlow() -> void { NotBuiltYet("Clothing::SetUpGlow"); }

// What every item does with its clothes part, clothes or not.

void Clothing::OnCreate(Ref<ComponentContainer> container) {
  Owner = container.As<Item>();
  KeloComponent::OnCreate(container);
}

void Clothing::OnFirstFrame(Ref<CollisionArea> detectionArea) {
  if (!Enabled) return;
  detectionArea_ = detectionArea;
  if (Owner->MyContainers.Empty()) Log::Error("{} is missing it's Container Component!", Owner->NodeName());
}

void Clothing::UnFold() {
  if (!Enabled || Owner->HasContent() || !Owner->Animator) return;
  if (Owner->Animator->State != ItemAnimator::StateEnum::Held) Owner->Animator->Animate(ItemAnimator::StateEnum::Held);
}

void Clothing::Fold() {
  if (!Enabled || !Owner->Animator) return;
  if (Owner->Animator->State != ItemAnimator::StateEnum::Default)
    Owner->Animator->Animate(ItemAnimator::StateEnum::Default);
}
