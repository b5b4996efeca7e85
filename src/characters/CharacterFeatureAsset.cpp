/*
 * Gives the engine the names of the feature enums' values and of the asset classes' fields, and
 * ranks features for the order in which they are offered. Each asset description names its base
 * class and then the fields that its own class adds, so the shared ones stand under
 * CharacterFeatureAsset alone. The comparer works from the ids in sortOrder and not from the
 * features' names.
 */
#include "characters/CharacterFeatureAsset.h"

#include "graphics/animation/MeshAnimationAsset.h"

DESCRIBE_ENUM(CharacterFeatureCategoryEnum, Blush, Eyebrows, Eyes, Freckles, Mouth, Nose, Wrinkles, Scar, Hair, Beard,
              EyebrowsAccessory, NoseAccessory, LegLeft, LegLeftAccessory, LegRight, LegRightAccessory, ArmLeft,
              ArmLeftAccessory, ArmRight, ArmRightAccessory, Torso, TorsoAccessory, Head, Ears, EarsAccessory, Clothes,
              Hat, Mask);
DESCRIBE_ENUM(CharacterHairCategoryEnum, Short, Long, Crazy, Beard);
DESCRIBE_ENUM(CharacterClothesCategoryEnum, Cold, Comfy, Dresses, Fantasy, Professions, Sporty, Suits, Sweaters,
              Tshirts);
DESCRIBE_ENUM(CharacterItemCategoryEnum, None, Trucker, Classic, Work, Beanies, Randomparty, Light, Helmets, Babiespets,
              Glasses, Shades, Facemasks, Facemaskstransparent, Various, Hoods);
DESCRIBE_ENUM(CharacterFeatureAsset::BodySize, Any, Kids, GrownUps);
DESCRIBE(CharacterFeatureAsset::FeatureMetadata, void, IsAvailableInCharacterCreator, IsAvailableForBabies,
         IsAvailableForAdults, SizedFor);
DESCRIBE(CharacterFeatureAsset, Asset, ID, Category, FrontAnimation, BackAnimation, NewlyCreated, Metadata);
DESCRIBE(CharacterFeatureHairAsset, CharacterFeatureAsset, Name, HairCategory, CanDye, HidesEars);
DESCRIBE(CharacterFeatureClothesAsset, CharacterFeatureAsset, TemplateReference, ClothesCategory, LeftSleeveAnimation,
         LeftPantAnimation, RightSleeveAnimation, RightPantAnimation, HangingAnimation);
DESCRIBE(CharacterFeatureItemAsset, CharacterFeatureAsset, TemplateReference, ItemCategory);
DESCRIBE(CharacterFeaturesSortOrder, Asset, sortOrder);

// With a sortOrder of 7, 3, feature 3 is at 1 and an unlisted 9 at 2, so comparing 3 with 9 gives
// -1. An empty list puts both at 0, a tie.
int CharacterFeaturesSortOrder::SortComparer(const CharacterFeatureAsset& a, const CharacterFeatureAsset& b) const {
  auto position = [&](const CharacterFeatureAsset& feature) {
    const int index = sortOrder.IndexOf(feature.ID);
    // Count is one past the last index, which places an unlisted feature behind the listed ones.
    return index >= 0 ? index : sortOrder.Count();
  };
  const int first = position(a), second = position(b);
  return first < second ? -1 : first > second ? 1 : 0;
}
