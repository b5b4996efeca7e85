#pragma once

#include <string>

#include "characters/CharacterFeatureCategoryEnum.h"
#include "engine/Engine.h"
#include "frame/KeloTemplateReference.h"
#include "graphics/GraphicsForward.h"

/// One piece of a look: a nose, a haircut, a hat. Saves refer to it by its id, which must never change.
class CharacterFeatureAsset : public Asset {
 public:
  /// The body that a drawing is made to the size of. A kid's arms and legs are shorter than a grown-up's, whose
  /// clothes a kid wears scaled down: on the other body they would reach past its sleeves and trousers.
  enum class BodySize { Any, Kids, GrownUps };

  /// What the character creator offers it for.
  struct FeatureMetadata {
    bool IsAvailableInCharacterCreator = false;
    bool IsAvailableForBabies = false;
    bool IsAvailableForAdults = false;  ///< For kids, grown-ups and old people, as far as `SizedFor` allows.
    BodySize SizedFor = BodySize::Any;
  };

  int ID = 0;
  CharacterFeatureCategoryEnum Category = CharacterFeatureCategoryEnum::Blush;
  Ref<MeshAnimationAsset> FrontAnimation;
  Ref<MeshAnimationAsset> BackAnimation;  ///< For hair, beards and torsos: what lies behind the body.
  bool NewlyCreated = false;
  FeatureMetadata Metadata;

  virtual std::string GetSubcategoryString() const { return {}; }
};

enum class CharacterHairCategoryEnum { Short, Long, Crazy, Beard };

/// Hair or a beard. Its name is its style and three digits, as in "Short007".
class CharacterFeatureHairAsset : public CharacterFeatureAsset {
 public:
  CharacterHairCategoryEnum HairCategory = CharacterHairCategoryEnum::Short;
  bool CanDye = true;
  bool HidesEars = false;

  std::string GetSubcategoryString() const override { return EnumName(HairCategory); }
};

enum class CharacterClothesCategoryEnum {
  Cold,
  Comfy,
  Dresses,
  Fantasy,
  Professions,
  Sporty,
  Suits,
  Sweaters,
  Tshirts
};

class CharacterFeatureClothesAsset : public CharacterFeatureAsset {
 public:
  KeloTemplateReference TemplateReference;
  CharacterClothesCategoryEnum ClothesCategory = CharacterClothesCategoryEnum::Cold;
  Ref<MeshAnimationAsset> LeftSleeveAnimation, LeftPantAnimation, RightSleeveAnimation, RightPantAnimation;
  Ref<MeshAnimationAsset> HangingAnimation;

  std::string GetSubcategoryString() const override { return EnumName(ClothesCategory); }
};

enum class CharacterItemCategoryEnum {
  None,
  Trucker,
  Classic,
  Work,
  Beanies,
  Randomparty,
  Light,
  Helmets,
  Babiespets,
  Glasses,
  Shades,
  Facemasks,
  Facemaskstransparent,
  Various,
  Hoods,
};

/// A hat or a mask. Its name ends in "hat" or "mask".
class CharacterFeatureItemAsset : public CharacterFeatureAsset {
 public:
  KeloTemplateReference TemplateReference;
  CharacterItemCategoryEnum ItemCategory = CharacterItemCategoryEnum::None;

  std::string GetSubcategoryString() const override { return EnumName(ItemCategory); }
};

/// The order in which features are offered.
class CharacterFeaturesSortOrder : public Asset {
 public:
  List<int> sortOrder;  ///< Ids.

  /// Negative when `a` comes first. Features that are not listed come last, and are equal.
  int SortComparer(const CharacterFeatureAsset& a, const CharacterFeatureAsset& b) const;
};
