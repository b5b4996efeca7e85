/*
 * Names the parts that make up a look and sorts out the limbs among them with tests that can run
 * at compile time.
 */
#pragma once

/// Which part of a character's look a feature is.
enum class CharacterFeatureCategoryEnum {
  // Being zero, this is also what CharacterFeatureAsset::Category starts as, so a feature whose
  // category was not set counts as blush.
  Blush,
  Eyebrows,
  Eyes,
  Freckles,
  Mouth,
  Nose,
  Wrinkles,
  Scar,
  Hair,
  Beard,
  EyebrowsAccessory,
  NoseAccessory,
  LegLeft,
  LegLeftAccessory,
  LegRight,
  LegRightAccessory,
  ArmLeft,
  ArmLeftAccessory,
  ArmRight,
  ArmRightAccessory,
  Torso,
  TorsoAccessory,
  Head,
  Ears,
  EarsAccessory,
  Clothes,
  Hat,
  Mask,
};

/// The accessories of limbs are no limbs.
namespace CharacterFeatureCategoryEnumExtension {

constexpr bool IsArm(CharacterFeatureCategoryEnum category) {
  return category == CharacterFeatureCategoryEnum::ArmLeft || category == CharacterFeatureCategoryEnum::ArmRight;
}
constexpr bool IsLeg(CharacterFeatureCategoryEnum category) {
  return category == CharacterFeatureCategoryEnum::LegLeft || category == CharacterFeatureCategoryEnum::LegRight;
}
// Built from the two tests above, so a change to either carries over to here.
constexpr bool IsLimb(CharacterFeatureCategoryEnum category) { return IsArm(category) || IsLeg(category); }

}  // namespace CharacterFeatureCategoryEnumExtension
