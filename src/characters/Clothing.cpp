// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/Clothing.h"

#include "persistence/Persist.h"

// Items save these parts with them, so saves are written and read already.
PERSIST(Clothing::SerializableClothing, void, SerializableClothing, IsClothing, IsWorn, ClothesTag);

auto Clothing::SerializableClothing::Save(const Clothing& /*part*/, Ref<Node> /*transform*/) -> void {
  NotBuiltYet("Clothing::SerializableClothing::Save");
}
auto Clothing::SerializableClothing::Load(Clothing& /*part*/) const -> void {
  NotBuiltYet("Clothing::SerializableClothing::Load");
}
auto Clothing::OnCreate(Ref<ComponentContainer> /*container*/) -> void { NotBuiltYet("Clothing::OnCreate"); }
auto Clothing::OnFirstFrame(Ref<CollisionArea> /*detectionArea*/) -> void { NotBuiltYet("Clothing::OnFirstFrame"); }
auto Clothing::Dress() -> bool { NotBuiltYet("Clothing::Dress"); }
auto Clothing::UnFold() -> void { NotBuiltYet("Clothing::UnFold"); }
auto Clothing::Fold() -> void { NotBuiltYet("Clothing::Fold"); }
auto Clothing::GetClothingAnimations() const -> ClothingAnimations { NotBuiltYet("Clothing::GetClothingAnimations"); }
auto Clothing::SetClothingAnimations(const ClothingAnimations& /*animations*/) -> void {
  NotBuiltYet("Clothing::SetClothingAnimations");
}
auto Clothing::SetUpGlow() -> void { NotBuiltYet("Clothing::SetUpGlow"); }
