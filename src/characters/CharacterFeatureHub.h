#pragma once

#include <string_view>

#include "characters/CharacterFeatureAsset.h"
#include "characters/HairManager.h"
#include "frame/TypedHub.h"

namespace Kelo::Hub {

/// The registry of all features. A look-up gives the first match, or none.
class CharacterFeatureHub : public TypedHub<CharacterFeatureAsset> {
 public:
  static constexpr const char* RESOURCE_PATH = "Data/Character/CharacterFeatureHub";

  Ref<CharacterFeatureHairAsset> StubbleHairFeature;
  Ref<CharacterFeatureHairAsset> BaldHairFeature;  ///< Stands in for the stubble where that is forbidden.

  /// Throws when the asset is missing.
  static Ref<CharacterFeatureHub> GetSharedInstance();

  /// Throws when any two features share an id.
  Ref<CharacterFeatureAsset> GetCharacterFeature(int id);
  /// Empty too when the id is that of another kind of feature.
  template <class Kind>
  Ref<Kind> GetCharacterFeatureAs(int id) {
    return GetCharacterFeature(id).template As<Kind>();
  }
  /// By the name that the three make together, in any case.
  Ref<CharacterFeatureAsset> GetCharacterFeature(std::string_view bodyType, std::string_view name,
                                                 std::string_view category) const;
  Ref<CharacterFeatureHairAsset> GetCharacterFeatureHair(HairManager::Style style, int index) const;
  Ref<CharacterFeatureClothesAsset> GetCharacterFeatureClothes(std::string_view templatePath) const;
  Ref<CharacterFeatureItemAsset> GetCharacterFeatureItem(std::string_view templatePath) const;
  /// These two go by a part of the name, in any case.
  Ref<CharacterFeatureAsset> GetCharacterFeatureMask(std::string_view name) const;
  Ref<CharacterFeatureAsset> GetCharacterFeatureHat(std::string_view name) const;
  const List<Ref<CharacterFeatureAsset>>& GetAllCharacterFeatures() const { return items; }
  int MakeRandomUniqueID() const;

 private:
  void BuildLookup();

  Table<int, Ref<CharacterFeatureAsset>> guidLookup_;
};

}  // namespace Kelo::Hub

using Kelo::Hub::CharacterFeatureHub;
