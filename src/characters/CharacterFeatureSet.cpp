// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/CharacterFeatureSet.h"

auto CharacterFeatureSet::Save(BinaryWriter& /*writer*/) const -> void { NotBuiltYet("CharacterFeatureSet::Save"); }
auto CharacterFeatureSet::Load(int /*version*/, BinaryReader& /*reader*/) -> void {
  NotBuiltYet("CharacterFeatureSet::Load");
}
auto CharacterFeatureSet::GetFeatureByCategory(CharacterFeatureCategoryEnum /*category*/) const -> int {
  NotBuiltYet("CharacterFeatureSet::GetFeatureByCategory");
}
auto CharacterFeatureSet::SetFeatureByCategory(CharacterFeatureCategoryEnum /*category*/, int /*featureID*/) -> void {
  NotBuiltYet("CharacterFeatureSet::SetFeatureByCategory");
}
auto CharacterFeatureSet::GetColorByCategory(AvatarColorCategory /*category*/) const -> std::optional<Color> {
  NotBuiltYet("CharacterFeatureSet::GetColorByCategory");
}
auto CharacterFeatureSet::InitAllColors() -> void { NotBuiltYet("CharacterFeatureSet::InitAllColors"); }
auto CharacterFeatureSet::OverrideWithFeatureSet(const CharacterFeatureSet& /*other*/) -> void {
  NotBuiltYet("CharacterFeatureSet::OverrideWithFeatureSet");
}
