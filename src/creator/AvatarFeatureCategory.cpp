/*
 * Works out which features a category of the creator offers to a body of a given age. GetFilter
 * chooses a filter from the category's settings, and GetFeatures on that filter runs the whole
 * registry through ConsiderFeature and keeps a list for each age group. The derived filters first
 * apply the base test of age and category, then compare a detail that only their own kind of asset
 * has. The menu at the end flattens its groups into one list of categories.
 */
#include "creator/AvatarFeatureCategory.h"

#include "characters/CharacterFeatureHub.h"

DESCRIBE_ENUM(AvatarPaletteButtonType, Simple, Preview, Color, Clothes, BodyType, Items);
DESCRIBE(AvatarFeatureCategory, Asset, IconSVG, FeatureCategories, ButtonType, ColorCategory, CanReset,
         ShouldShowRandomizationButton, HairCategory, ClothesCategories, ItemCategory);
DESCRIBE(AvatarMenuNode, void, Category, AvailableForBabies);
DESCRIBE(AvatarMenuTopNode, AvatarMenuNode, Children);
DESCRIBE(AvatarMenuGroup, void, ItemColor, SelectedItemColor, BackgroundColor, Nodes);
DESCRIBE(AvatarFeatureCategoryMenu, Asset, groups);

using Category = CharacterFeatureCategoryEnum;

List<Ref<CharacterFeatureAsset>>& AvatarFeatureFilter::GetFeatures(AgeSetting age) {
  // Babies and kids have a list each, and all other ages share the third. The caller gets a
  // reference to the cache, so a sort that it makes lasts until the list is filtered again.
  std::optional<List<Ref<CharacterFeatureAsset>>>& cache = age == AgeSetting::Baby  ? filteredBabyFeatures
                                                           : age == AgeSetting::Kid ? filteredKidFeatures
                                                                                    : filteredFeatures;
  // An empty list counts as not cached: it is filtered again at each call until the registry
  // yields something.
  if (!cache || cache->Empty()) cache = DoFiltering(age);
  return *cache;
}

List<Ref<CharacterFeatureAsset>> AvatarFeatureFilter::DoFiltering(AgeSetting bodyType) const {
  List<Ref<CharacterFeatureAsset>> features;
  for (const Ref<CharacterFeatureAsset>& feature : CharacterFeatureHub::GetSharedInstance()->GetAllCharacterFeatures())
    if (feature && ConsiderFeature(*feature, bodyType)) features.Add(feature);
  return features;
}

bool AvatarFeatureFilter::ConsiderFeature(const CharacterFeatureAsset& feature, AgeSetting bodyType) const {
  return IsOfferedTo(feature, bodyType) && categories.Contains(feature.Category);
}

bool AvatarFeatureFilter::IsOfferedTo(const CharacterFeatureAsset& feature, AgeSetting bodyType) {
  using Size = CharacterFeatureAsset::BodySize;
  const CharacterFeatureAsset::FeatureMetadata& metadata = feature.Metadata;
  if (!metadata.IsAvailableInCharacterCreator) return false;
  if (bodyType == AgeSetting::Baby) return metadata.IsAvailableForBabies;
  // Names the size that does not fit. A kid is refused what is sized for grown-ups, every other
  // age here what is sized for kids, and a feature sized for neither passes for both.
  const Size other = bodyType == AgeSetting::Kid ? Size::GrownUps : Size::Kids;
  return metadata.IsAvailableForAdults && metadata.SizedFor != other;
}

bool AvatarHairFeatureFilter::ConsiderFeature(const CharacterFeatureAsset& feature, AgeSetting bodyType) const {
  // The cast gives null for an asset of another type, which the test below turns into a refusal
  // before `HairCategory` is read.
  const auto* hair = dynamic_cast<const CharacterFeatureHairAsset*>(&feature);
  return AvatarFeatureFilter::ConsiderFeature(feature, bodyType) && hair && hair->HairCategory == hairCategory;
}

bool AvatarClothesFeatureFilter::ConsiderFeature(const CharacterFeatureAsset& feature, AgeSetting bodyType) const {
  const auto* clothes = dynamic_cast<const CharacterFeatureClothesAsset*>(&feature);
  return AvatarFeatureFilter::ConsiderFeature(feature, bodyType) && clothes &&
         clothesCategories.Contains(clothes->ClothesCategory);
}

bool AvatarItemFeatureFilter::ConsiderFeature(const CharacterFeatureAsset& feature, AgeSetting bodyType) const {
  const auto* item = dynamic_cast<const CharacterFeatureItemAsset*>(&feature);
  return AvatarFeatureFilter::ConsiderFeature(feature, bodyType) && item && item->ItemCategory == itemCategory;
}

AvatarFeatureFilter& AvatarFeatureCategory::GetFilter() {
  // The filter holds copies of the settings it was made from, so changes to the category after the
  // first call do not reach it.
  if (featureFilter) return *featureFilter;
  const bool single = FeatureCategories.Count() == 1;
  // `Blush` is only a filler for when there is not exactly one category; each use of `only` is
  // guarded by `single`.
  const Category only = single ? FeatureCategories[0] : Category::Blush;
  if (single && only == Category::Hair) {
    featureFilter = std::make_unique<AvatarHairFeatureFilter>(HairCategory);
  } else if (single && only == Category::Clothes) {
    featureFilter = std::make_unique<AvatarClothesFeatureFilter>(ClothesCategories);
  } else if (single && (only == Category::Hat || only == Category::Mask)) {
    // Either category alone leads here, and the filter then accepts both hats and masks of the
    // item category.
    featureFilter = std::make_unique<AvatarItemFeatureFilter>(ItemCategory);
  } else {
    featureFilter = std::make_unique<AvatarFeatureFilter>(FeatureCategories);
  }
  return *featureFilter;
}

List<Ref<AvatarFeatureCategory>> AvatarFeatureCategoryMenu::FindAllCategories() const {
  List<Ref<AvatarFeatureCategory>> found;
  for (const AvatarMenuGroup& group : groups) {
    for (const AvatarMenuTopNode& node : group.Nodes) {
      // A node with children contributes its own category too, ahead of theirs.
      found.Add(node.Category);
      for (const AvatarMenuNode& child : node.Children) found.Add(child.Category);
    }
  }
  return found;
}
