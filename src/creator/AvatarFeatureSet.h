#pragma once

#include <array>
#include <optional>

#include "characters/CharacterFeatureSet.h"
#include "creator/AvatarColorSwatch.h"
#include "persistence/IDcomponent.h"
#include "persistence/OptionalColor.h"

/// A character that the child made: its look as created, and what it has put on since.
struct AvatarFeatureSet {
  IDcomponent CharacterID;
  // The items that were spawned in the world for it.
  std::optional<IDcomponent> InstantiatedClothesID;
  std::optional<IDcomponent> InstantiatedHatID;
  std::optional<IDcomponent> InstantiatedMaskID;
  ::CharacterFeatureSet CharacterFeatureSet;  ///< The look as created: age, features and colours.

  const ::CharacterFeatureSet& GetCharacterFeatureSet() const { return CharacterFeatureSet; }
  /// Colours the part of the look that the swatch is for.
  void SelectColor(const std::optional<AvatarColorSelection>& selection);
  std::optional<AvatarColorSelection> GetSelectedColorByCategory(AvatarColorCategory category) const;
  /// The swatches chosen, and nothing else.
  void CopySelectionsFrom(const AvatarFeatureSet& other) { selections_ = other.selections_; }
  /// Takes over whatever features and colours `other` sets.
  void OverrideWithFeatureSet(const AvatarFeatureSet& other);

  // What it wears now. Setting 0 goes back to the look as created.
  int GetCurrentHairID() const { return hairID_ != 0 ? hairID_ : CharacterFeatureSet.HairID; }
  int GetCurrentFacialHairID() const { return facialHairID_ != 0 ? facialHairID_ : CharacterFeatureSet.FacialHairID; }
  int GetCurrentClothesID() const { return clothesID_ != 0 ? clothesID_ : CharacterFeatureSet.ClothingID; }
  int GetCurrentHatID() const { return hatID_ != 0 ? hatID_ : CharacterFeatureSet.HatID; }
  int GetCurrentMaskID() const { return maskID_ != 0 ? maskID_ : CharacterFeatureSet.MaskID; }
  Color32 GetCurrentHairColor() const {
    return (hairColor_.HasValue ? hairColor_ : CharacterFeatureSet.HairColor).Color;
  }
  void SetCurrentHairID(int id) { hairID_ = id; }
  void SetCurrentFacialHairID(int id) { facialHairID_ = id; }
  void SetCurrentClothesID(int id) { clothesID_ = id; }
  void SetCurrentHatID(int id) { hatID_ = id; }
  void SetCurrentMaskID(int id) { maskID_ = id; }
  void SetCurrentHairColor(Color32 color) { hairColor_ = color; }
  /// Makes what it wears now its created look. This and the next leave facial hair alone.
  void ApplyCurrentOverrides();
  void ResetCurrentOverrides();

  bool HasInstantiatedClothes() const { return InstantiatedClothesID && InstantiatedClothesID->SceneID != 0; }
  bool HasInstantiatedHat() const { return InstantiatedHatID && InstantiatedHatID->SceneID != 0; }
  bool HasInstantiatedMask() const { return InstantiatedMaskID && InstantiatedMaskID->SceneID != 0; }
  void ResetInstantiatedIDs() { InstantiatedClothesID = InstantiatedHatID = InstantiatedMaskID = std::nullopt; }

  void Save(BinaryWriter& writer) const;
  static AvatarFeatureSet Load(int version, BinaryReader& reader);

 private:
  std::array<std::optional<AvatarColorSelection>, 8> selections_;  ///< By category, from `Skin` on.
  int hairID_ = 0;
  int facialHairID_ = 0;
  int clothesID_ = 0;
  int hatID_ = 0;
  int maskID_ = 0;
  OptionalColor hairColor_;
};
