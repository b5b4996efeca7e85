/*
 * Finds character features and colour swatches by id, name or template path, and draws ids that
 * are still free. The two lists hold the data, and the two tables are an index over them that
 * RebuildGUIDLookup fills. GetSharedInstance loads the asset and rebuilds that index before
 * handing it out, so a library obtained another way needs that call before a lookup by id or the
 * choice of a new id. Searches by name or path walk the list itself.
 */
#include "characters/CharacterFeatureLibrary.h"

#include "creator/AvatarColorSwatch.h"
#include "frame/DataAssetUtils.h"
#include "frame/RandomIDUtils.h"

// The two tables are left out here, since RebuildGUIDLookup derives them from the lists.
DESCRIBE(CharacterFeatureLibrary, Asset, CharacterFeatures, ColorSwatches, StubbleHairFeature, BaldHairFeature);

namespace {

constexpr int kLibraryIdDraws = 1000;

/// The first of `draws` random ids that `taken` does not hold, or -1.
template <class Lookup>
int FreeLibraryID(const Lookup& taken, const char* failure) {
  for (int draw = 0; draw < kLibraryIdDraws; ++draw) {
    const int id = CharacterFeatureLibrary::GetRandomID();
    if (!taken.Contains(id)) return id;
  }
  Log::Error("{}", failure);
  return -1;
}

}  // namespace

Ref<CharacterFeatureLibrary> CharacterFeatureLibrary::GetSharedInstance() {
  Ref<CharacterFeatureLibrary> library =
      DataAssetUtils::GetDataAssetFromResourcePath<CharacterFeatureLibrary>(RESOURCE_PATH);
  library->RebuildGUIDLookup();
  return library;
}

void CharacterFeatureLibrary::RebuildGUIDLookup() {
  guidLookup = {};
  // Runs backwards so that RemoveAt shifts only entries already visited, and so that the first of
  // two features with the same id is written last and wins.
  for (int index = CharacterFeatures.Count() - 1; index >= 0; --index) {
    const Ref<CharacterFeatureAsset> feature = CharacterFeatures[index];
    if (!feature) {
      CharacterFeatures.RemoveAt(index);
      continue;
    }
    guidLookup.Set(feature->ID, feature);
  }
  for (Ref<AvatarColorSwatch> swatch : ColorSwatches)
    if (swatch) colorGuidLookup.Set(swatch->ID, swatch);
}

void CharacterFeatureLibrary::AddCharacterFeature(Ref<CharacterFeatureAsset> feature) {
  if (guidLookup.Contains(feature->ID)) return;
  CharacterFeatures.Add(feature);
  feature->NewlyCreated = true;
}

Ref<CharacterFeatureHairAsset> CharacterFeatureLibrary::GetCharacterFeatureHair(HairManager::Style style,
                                                                                int index) const {
  // The index is padded to three digits after the style's name, so 7 becomes 007 and 12 becomes
  // 012. A hair whose name breaks this pattern is not found.
  const std::string wanted = fmt::format("{}{:0>3}", EnumName(style), index);
  const int found =
      CharacterFeatures.FindIndex([&](Ref<CharacterFeatureAsset> feature) { return feature->Name == wanted; });
  return found >= 0 ? CharacterFeatures[found].As<CharacterFeatureHairAsset>() : nullptr;
}

Ref<CharacterFeatureClothesAsset> CharacterFeatureLibrary::GetCharacterFeatureClothes(
    std::string_view templatePath) const {
  for (Ref<CharacterFeatureAsset> feature : CharacterFeatures) {
    auto clothes = feature.As<CharacterFeatureClothesAsset>();
    if (clothes && clothes->TemplateReference.GetPath() == templatePath) return clothes;
  }
  return nullptr;
}

Ref<CharacterFeatureItemAsset> CharacterFeatureLibrary::GetCharacterFeatureItem(std::string_view templatePath) const {
  for (Ref<CharacterFeatureAsset> feature : CharacterFeatures) {
    auto item = feature.As<CharacterFeatureItemAsset>();
    if (item && item->TemplateReference.GetPath() == templatePath) return item;
  }
  return nullptr;
}

int CharacterFeatureLibrary::GetRandomID() { return RandomIDUtils::MakeRandomID(); }

int CharacterFeatureLibrary::GenerateUniqueID() const { return FreeLibraryID(guidLookup, "Failed to generate id"); }

int CharacterFeatureLibrary::GenerateUniqueColorID() const {
  return FreeLibraryID(colorGuidLookup, "Failed to generate color id");
}
