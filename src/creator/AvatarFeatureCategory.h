#pragma once

#include "characters/CharacterFeatureAsset.h"
#include "creator/AgeSetting.h"
#include "creator/AvatarColorSwatch.h"
#include "graphics/svg/SVGMeshResource.h"

class AvatarFeatureCategory;

/// What the palette's buttons of a category look like.
enum class AvatarPaletteButtonType { Simple, Preview, Color, Clothes, BodyType, Items };

/// Picks out of the feature registry what a category of the creator offers.
class AvatarFeatureFilter {
 public:
  explicit AvatarFeatureFilter(List<CharacterFeatureCategoryEnum> accepted) : categories(std::move(accepted)) {}
  virtual ~AvatarFeatureFilter() = default;

  /// In the registry's order. The palette sorts the list that it gets.
  List<Ref<CharacterFeatureAsset>>& GetFeatures(AgeSetting age);
  List<Ref<CharacterFeatureAsset>> DoFiltering(AgeSetting bodyType) const;
  virtual bool ConsiderFeature(const CharacterFeatureAsset& feature, AgeSetting bodyType) const;
  /// Whether the creator offers the feature to a body of the age: a baby's to babies, the others to the rest, and a
  /// limb drawn to a kid's or a grown-up's size only to that body.
  static bool IsOfferedTo(const CharacterFeatureAsset& feature, AgeSetting bodyType);

  List<CharacterFeatureCategoryEnum> categories;

 private:
  std::optional<List<Ref<CharacterFeatureAsset>>> filteredFeatures, filteredBabyFeatures, filteredKidFeatures;
};

class AvatarHairFeatureFilter : public AvatarFeatureFilter {
 public:
  explicit AvatarHairFeatureFilter(CharacterHairCategoryEnum category)
      : AvatarFeatureFilter({CharacterFeatureCategoryEnum::Hair}), hairCategory(category) {}
  bool ConsiderFeature(const CharacterFeatureAsset& feature, AgeSetting bodyType) const override;

  CharacterHairCategoryEnum hairCategory;
};

class AvatarClothesFeatureFilter : public AvatarFeatureFilter {
 public:
  explicit AvatarClothesFeatureFilter(List<CharacterClothesCategoryEnum> accepted)
      : AvatarFeatureFilter({CharacterFeatureCategoryEnum::Clothes}), clothesCategories(std::move(accepted)) {}
  bool ConsiderFeature(const CharacterFeatureAsset& feature, AgeSetting bodyType) const override;

  List<CharacterClothesCategoryEnum> clothesCategories;
};

/// Hats and masks of one item category alike.
class AvatarItemFeatureFilter : public AvatarFeatureFilter {
 public:
  explicit AvatarItemFeatureFilter(CharacterItemCategoryEnum category)
      : AvatarFeatureFilter({CharacterFeatureCategoryEnum::Hat, CharacterFeatureCategoryEnum::Mask}),
        itemCategory(category) {}
  bool ConsiderFeature(const CharacterFeatureAsset& feature, AgeSetting bodyType) const override;

  CharacterItemCategoryEnum itemCategory;
};

/// One entry of the creator's category menu: which features it offers, and how.
class AvatarFeatureCategory : public Asset {
 public:
  SVGMeshResource::Reference IconSVG;
  List<CharacterFeatureCategoryEnum> FeatureCategories;
  AvatarPaletteButtonType ButtonType = AvatarPaletteButtonType::Simple;
  AvatarColorCategory ColorCategory = AvatarColorCategory::None;  ///< Another than `None` adds a colour picker.
  bool CanReset = false;                                          ///< The palette starts with an entry that clears.
  bool ShouldShowRandomizationButton = false;
  CharacterHairCategoryEnum HairCategory = CharacterHairCategoryEnum::Short;
  List<CharacterClothesCategoryEnum> ClothesCategories;
  CharacterItemCategoryEnum ItemCategory = CharacterItemCategoryEnum::None;

  /// Made at the first call.
  AvatarFeatureFilter& GetFilter();

 private:
  std::unique_ptr<AvatarFeatureFilter> featureFilter;
};

struct AvatarMenuNode {
  Ref<AvatarFeatureCategory> Category;
  bool AvailableForBabies = true;  ///< False hides its button while a baby is made.
};

/// A button of the menu, or with children a drawer of them.
struct AvatarMenuTopNode : AvatarMenuNode {
  List<AvatarMenuNode> Children;
};

/// Buttons that share their colours.
struct AvatarMenuGroup {
  Color ItemColor = Color::White();
  Color SelectedItemColor = Color::White();
  Color BackgroundColor = Color::White();  ///< Also the palette's, while a category of the group is open.
  List<AvatarMenuTopNode> Nodes;
};

/// The category menu along the creator's bottom edge.
class AvatarFeatureCategoryMenu : public Asset {
 public:
  List<AvatarMenuGroup> groups;

  const List<AvatarMenuGroup>& GetNodeGroups() const { return groups; }
  /// Each top node followed by its children.
  List<Ref<AvatarFeatureCategory>> FindAllCategories() const;
};
