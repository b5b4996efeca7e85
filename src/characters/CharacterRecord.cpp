// Not built yet: every body below throws.
#include "characters/Character.h"
#include "creator/AvatarFeatureSet.h"

auto Character::PostLoad() -> void { NotBuiltYet("Character::PostLoad"); }
auto Character::ConstructSerializableObject() -> Shared<SerializableInternalCC> {
  NotBuiltYet("Character::ConstructSerializableObject");
}
auto Character::GetAvatarSaveData() const -> std::optional<AvatarFeatureSet> {
  NotBuiltYet("Character::GetAvatarSaveData");
}
auto Character::UpdateCurrentHairID(Ref<CharacterFeatureHairAsset> /*hair*/) -> void {
  NotBuiltYet("Character::UpdateCurrentHairID");
}
auto Character::UpdateCurrentHairColor(Color /*color*/) -> void { NotBuiltYet("Character::UpdateCurrentHairColor"); }
auto Character::UpdateCurrentHatID(Ref<Item> /*hat*/) -> void { NotBuiltYet("Character::UpdateCurrentHatID"); }
auto Character::UpdateCurrentMaskID(Ref<Item> /*mask*/) -> void { NotBuiltYet("Character::UpdateCurrentMaskID"); }
auto Character::UpdateCurrentClothesID(Ref<Item> /*clothes*/) -> void {
  NotBuiltYet("Character::UpdateCurrentClothesID");
}
auto Character::GetItemAssetID(Ref<Item> /*item*/) -> int { NotBuiltYet("Character::GetItemAssetID"); }
auto Character::WearAvatar(AvatarFeatureSet /*avatar*/) -> void { NotBuiltYet("Character::WearAvatar"); }
auto Character::ChangeAvatar(const std::function<void(AvatarFeatureSet&)>& /*change*/) -> void {
  NotBuiltYet("Character::ChangeAvatar");
}
auto Character::SpawnWorn(const KeloTemplateReference& /*reference*/, Ref<ComponentContainer> /*spot*/) -> Ref<Item> {
  NotBuiltYet("Character::SpawnWorn");
}
auto Character::SpawnClothes(const KeloTemplateReference& /*reference*/) -> Ref<Item> {
  NotBuiltYet("Character::SpawnClothes");
}
auto Character::SerializableCharacter::Clone(Record /*target*/) const -> Record {
  NotBuiltYet("Character::SerializableCharacter::Clone");
}
auto Character::SerializableCharacter::ShouldSpawn() -> bool {
  NotBuiltYet("Character::SerializableCharacter::ShouldSpawn");
}
auto Character::SerializableCharacter::SpawnInstance() -> Ref<Node> {
  NotBuiltYet("Character::SerializableCharacter::SpawnInstance");
}
auto Character::SerializableCharacter::Save() -> void { NotBuiltYet("Character::SerializableCharacter::Save"); }
auto Character::SerializableCharacter::Load() -> void { NotBuiltYet("Character::SerializableCharacter::Load"); }
auto Character::SerializableCharacter::UpdateSceneAndSideWalkCategory() -> void {
  NotBuiltYet("Character::SerializableCharacter::UpdateSceneAndSideWalkCategory");
}
auto Character::SerializableCharacter::GetSilhouetteAge() const -> AgeSetting {
  NotBuiltYet("Character::SerializableCharacter::GetSilhouetteAge");
}
auto Character::SerializableCharacter::IsUserCreatedWithoutSaveData() const -> bool {
  NotBuiltYet("Character::SerializableCharacter::IsUserCreatedWithoutSaveData");
}
auto Character::SerializableCharacter::MoveBackToOrigin() -> void {
  NotBuiltYet("Character::SerializableCharacter::MoveBackToOrigin");
}
auto Character::SerializableCharacter::AvatarAge() const -> std::optional<AgeSetting> {
  NotBuiltYet("Character::SerializableCharacter::AvatarAge");
}
auto Character::SerializableCharacter::IsInOpenElevator() const -> bool {
  NotBuiltYet("Character::SerializableCharacter::IsInOpenElevator");
}
auto Character::SerializableCharacter::IsCarriedByCharacter() const -> bool {
  NotBuiltYet("Character::SerializableCharacter::IsCarriedByCharacter");
}
auto Character::SerializableCharacter::ChooseScene(Character& /*character*/) -> void {
  NotBuiltYet("Character::SerializableCharacter::ChooseScene");
}
auto Character::SerializableCharacter::MoveToSidewalk(Character& /*character*/) -> void {
  NotBuiltYet("Character::SerializableCharacter::MoveToSidewalk");
}
