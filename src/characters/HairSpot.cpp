// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/HairSpot.h"

auto HairSpot::OnActivate() -> void { NotBuiltYet("HairSpot::OnActivate"); }
auto HairSpot::OnDeactivate() -> void { NotBuiltYet("HairSpot::OnDeactivate"); }
auto HairSpot::ManagedLateTick() -> void { NotBuiltYet("HairSpot::ManagedLateTick"); }
auto HairSpot::ConstructSerializableObject() -> Shared<SerializableInternalCC> {
  NotBuiltYet("HairSpot::ConstructSerializableObject");
}
auto HairSpot::Setup(Ref<Character> /*owner*/) -> void { NotBuiltYet("HairSpot::Setup"); }
auto HairSpot::Reset() -> void { NotBuiltYet("HairSpot::Reset"); }
auto HairSpot::ChangeHair(Ref<CharacterFeatureHairAsset> /*hair*/, bool /*react*/, bool /*updateColor*/) -> void {
  NotBuiltYet("HairSpot::ChangeHair");
}
auto HairSpot::ChangeBeard(Ref<CharacterFeatureHairAsset> /*beard*/, bool /*react*/, bool /*updateColor*/) -> void {
  NotBuiltYet("HairSpot::ChangeBeard");
}
auto HairSpot::ChangeHairByIndex(HairManager::Style /*style*/, int /*haircutIndex*/, bool /*react*/,
                                 bool /*updateColor*/) -> void {
  NotBuiltYet("HairSpot::ChangeHairByIndex");
}
auto HairSpot::ReactToNewHair() -> void { NotBuiltYet("HairSpot::ReactToNewHair"); }
auto HairSpot::ChangeColor(Color /*color*/, DyeTypeEnum /*dyeType*/, bool /*react*/, bool /*isUpdating*/) -> void {
  NotBuiltYet("HairSpot::ChangeColor");
}
auto HairSpot::RevertColor() -> void { NotBuiltYet("HairSpot::RevertColor"); }
auto HairSpot::CanBeDyed() const -> bool { NotBuiltYet("HairSpot::CanBeDyed"); }
auto HairSpot::GetDefaultColor() const -> Color { NotBuiltYet("HairSpot::GetDefaultColor"); }
auto HairSpot::GetDefaultBeardColor() const -> Color { NotBuiltYet("HairSpot::GetDefaultBeardColor"); }
auto HairSpot::TryCleanHair() -> void { NotBuiltYet("HairSpot::TryCleanHair"); }
auto HairSpot::SetHairVisibleByHat(bool /*visible*/) -> void { NotBuiltYet("HairSpot::SetHairVisibleByHat"); }
auto HairSpot::SetHairAndEarsVisibleByMask(AttachableComponent::ThingsToShow /*show*/) -> void {
  NotBuiltYet("HairSpot::SetHairAndEarsVisibleByMask");
}
auto HairSpot::GetFacialHairTransform() const -> Ref<Node> { NotBuiltYet("HairSpot::GetFacialHairTransform"); }
auto HairSpot::Wearer() const -> Ref<Character> { NotBuiltYet("HairSpot::Wearer"); }
auto HairSpot::FindParts() -> void { NotBuiltYet("HairSpot::FindParts"); }
auto HairSpot::CheckParts() const -> void { NotBuiltYet("HairSpot::CheckParts"); }
auto HairSpot::ChooseFeatures() -> void { NotBuiltYet("HairSpot::ChooseFeatures"); }
auto HairSpot::FinishChange(bool /*react*/, bool /*updateColor*/) -> void { NotBuiltYet("HairSpot::FinishChange"); }
auto HairSpot::UpdateHairVisibility() const -> void { NotBuiltYet("HairSpot::UpdateHairVisibility"); }
auto HairSpot::StartRinse() -> void { NotBuiltYet("HairSpot::StartRinse"); }
auto HairSpot::FinishRinse() -> void { NotBuiltYet("HairSpot::FinishRinse"); }
auto HairSpot::StallRinse() -> void { NotBuiltYet("HairSpot::StallRinse"); }
auto HairSpot::SerializableHairSpot::Migrate(int /*fromVersion*/, Record /*original*/, Shared<PlaysetScene> /*scene*/,
                                             StateTable& /*activeState*/) -> void {
  NotBuiltYet("HairSpot::SerializableHairSpot::Migrate");
}
auto HairSpot::SerializableHairSpot::Clone(Record /*target*/) const -> Record {
  NotBuiltYet("HairSpot::SerializableHairSpot::Clone");
}
auto HairSpot::SerializableHairSpot::Save() -> void { NotBuiltYet("HairSpot::SerializableHairSpot::Save"); }
auto HairSpot::SerializableHairSpot::Load() -> void { NotBuiltYet("HairSpot::SerializableHairSpot::Load"); }
