#pragma once

#include <optional>

#include "characters/CharacterFeatureCategoryEnum.h"
#include "creator/AgeSetting.h"
#include "engine/Engine.h"
#include "persistence/OptionalColor.h"

class BinaryReader;
class BinaryWriter;
enum class AvatarColorCategory;

/// A character's look. The ids are those of `CharacterFeatureHub`'s features, and 0 is none.
struct CharacterFeatureSet {
  /// In a set that is laid over another, this id takes the feature away.
  static constexpr int kRemoveFeature = -1;

  AgeSetting Age = AgeSetting::None;
  int HairID = 0, FacialHairID = 0, EyesID = 0, MouthID = 0, BlushID = 0, WrinklesID = 0, FrecklesID = 0, ScarID = 0;
  int HeadID = 0, EyebrowsID = 0, EyebrowsAccessoryID = 0, NoseID = 0, NoseAccessoryID = 0;
  int EarsID = 0, EarsAccessoryID = 0, TorsoID = 0, TorsoBackID = 0, TorsoAccessoryID = 0;
  int ArmLeftID = 0, ArmLeftAccessoryID = 0, ArmRightID = 0, ArmRightAccessoryID = 0;
  int LegLeftID = 0, LegLeftAccessoryID = 0, LegRightID = 0, LegRightAccessoryID = 0;
  int ClothingID = 0, HatID = 0, MaskID = 0;
  OptionalColor SkinColor, BlushColor, NoseColor, FrecklesColor, WrinklesColor, ScarColor;
  OptionalColor HairColor, EyebrowsColor, ArmHairColor, BodyHairColor, FacialHairColor;

  // The binary record leaves these out.
  bool IsFloating = false;
  float FloatingBobSpeed = 0;  ///< Radians a second.
  float FloatingBobHeight = 0;

  /// The 177 bytes that stand for it in the avatar file.
  void Save(BinaryWriter& writer) const;
  void Load(int version, BinaryReader& reader);

  int GetFeatureByCategory(CharacterFeatureCategoryEnum category) const;
  void SetFeatureByCategory(CharacterFeatureCategoryEnum category, int featureID);
  /// Only the skin's is absent when it is not set: the others then give what is stored.
  std::optional<Color> GetColorByCategory(AvatarColorCategory category) const;
  /// Stores white in every colour, without marking any as set.
  void InitAllColors();
  /// Takes the age, the ids and the colours that `other` sets.
  void OverrideWithFeatureSet(const CharacterFeatureSet& other);

  bool operator==(const CharacterFeatureSet&) const = default;
};
