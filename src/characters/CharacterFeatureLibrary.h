#pragma once

#include <string_view>

#include "characters/CharacterFeatureAsset.h"
#include "characters/HairManager.h"

class AvatarColorSwatch;

/// The registry of features and colour swatches that came before `CharacterFeatureHub`. It is kept beside it, and
/// the game reads features only through the hub.
class CharacterFeatureLibrary : public Asset {
 public:
  static constexpr const char* RESOURCE_PATH = "Data/Character/CharacterFeatureLibrary";

  List<Ref<CharacterFeatureAsset>> CharacterFeatures;
  Table<int, Ref<CharacterFeatureAsset>> guidLookup;
  List<Ref<AvatarColorSwatch>> ColorSwatches;
  Table<int, Ref<AvatarColorSwatch>> colorGuidLookup;
  Ref<CharacterFeatureHairAsset> StubbleHairFeature, BaldHairFeature;

  /// Throws when the asset is missing.
  static Ref<CharacterFeatureLibrary> GetSharedInstance();

  /// Of features that share an id, the first in the list is kept. Empty entries leave the list.
  void RebuildGUIDLookup();
  Ref<CharacterFeatureAsset> GetCharacterFeature(int id) const { return guidLookup.GetOr(id); }
  Ref<AvatarColorSwatch> GetColorSwatch(int id) const { return colorGuidLookup.GetOr(id); }
  /// Lists a feature whose id is not mapped yet, and marks it new. The map is left as it is.
  void AddCharacterFeature(Ref<CharacterFeatureAsset> feature);
  Ref<CharacterFeatureHairAsset> GetCharacterFeatureHair(HairManager::Style style, int index) const;
  Ref<CharacterFeatureClothesAsset> GetCharacterFeatureClothes(std::string_view templatePath) const;
  Ref<CharacterFeatureItemAsset> GetCharacterFeatureItem(std::string_view templatePath) const;
  const List<Ref<CharacterFeatureAsset>>& GetAllCharacterFeatures() const { return CharacterFeatures; }

  static int GetRandomID();
  /// -1 when 1000 draws found no free id.
  int GenerateUniqueID() const;
  int GenerateUniqueColorID() const;
};
