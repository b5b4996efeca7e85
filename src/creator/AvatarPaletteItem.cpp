/*
 * Works out, for each kind of palette entry, whether the edited character wears it and which
 * change it stands for. Nothing here alters the character: GetFeatureSet builds a new
 * AvatarFeatureSet and leaves applying it to the caller. The current state comes from
 * AvatarInterfaceManager::Instance, which must exist before these methods are called;
 * GetFeatureSet(AgeSetting::None) there gives the set being edited. Since a zero id in a change
 * means "leave alone", taking something off needs kRemoveFeature.
 */
#include "creator/AvatarPaletteItem.h"

#include "characters/CharacterFeatureAsset.h"
#include "creator/AvatarInterfaceManager.h"

using Category = CharacterFeatureCategoryEnum;

bool AvatarPaletteFeatureItem::IsSelected() const {
  // An entry without an asset counts as not selected, and its change stays empty.
  return Feature && AvatarInterfaceManager::Instance->GetSelectedFeatureID(Feature->Category) == Feature->ID;
}

AvatarFeatureSet AvatarPaletteFeatureItem::GetFeatureSet() const {
  AvatarFeatureSet set;
  if (Feature) set.CharacterFeatureSet.SetFeatureByCategory(Feature->Category, Feature->ID);
  return set;
}

// Right only, both, left only, neither: each tap takes the next of these, whatever the other pair wears.
AvatarFeatureSet AvatarPaletteLimbsFeatureItem::GetFeatureSet() const {
  // The step is chosen from what is worn now, not from a stored counter, so asking twice without
  // applying the change gives the same answer. Say the item is 7 and the default 1. From left 1,
  // right 1 the changes are right = 7, left = 7, right = 1, left = 1, and the pair is back where
  // it began. Each change names one side; the other keeps its id of 0 and so isn't touched.
  AvatarFeatureSet set;
  if (!Feature) return set;
  const bool arm = CharacterFeatureCategoryEnumExtension::IsArm(Feature->Category);
  const bool leg = CharacterFeatureCategoryEnumExtension::IsLeg(Feature->Category);
  if (!arm && !leg) return set;
  const CharacterFeatureSet& front =
      AvatarInterfaceManager::Instance->GetFeatureSet(AgeSetting::None).CharacterFeatureSet;
  const Category leftCategory = arm ? Category::ArmLeft : Category::LegLeft;
  const Category rightCategory = arm ? Category::ArmRight : Category::LegRight;
  // The pair goes back to what this body wears by default: a baby's own arm, not a grown-up's.
  const int fallback = arm ? AvatarInterfaceManager::Instance->DefaultArmIDFor(front.Age)
                           : AvatarInterfaceManager::Instance->DefaultLegIDFor(front.Age);
  const int id = Feature->ID;
  const bool left = front.GetFeatureByCategory(leftCategory) == id;
  const bool right = front.GetFeatureByCategory(rightCategory) == id;
  CharacterFeatureSet& change = set.CharacterFeatureSet;
  if (!left && !right) {
    change.SetFeatureByCategory(rightCategory, id);
  } else if (right && !left) {
    change.SetFeatureByCategory(leftCategory, id);
  } else if (left && right) {
    change.SetFeatureByCategory(rightCategory, fallback);
  } else {
    change.SetFeatureByCategory(leftCategory, fallback);
  }
  return set;
}

bool AvatarPaletteBodyTypeItem::IsSelected() const {
  return AvatarInterfaceManager::Instance->GetFeatureSet(AgeSetting::None).CharacterFeatureSet.Age == Age;
}

AvatarFeatureSet AvatarPaletteBodyTypeItem::GetFeatureSet() const {
  AvatarFeatureSet set = AvatarInterfaceManager::Instance->GetFeatureSet(Age);
  AvatarInterfaceManager::Instance->ChangeDefaultLimbs(set.CharacterFeatureSet, Age);
  set.CharacterFeatureSet.Age = Age;
  // Zero would leave the present wrinkles on, so the other ages ask for their removal outright.
  set.CharacterFeatureSet.WrinklesID = Age == AgeSetting::Old ? AvatarInterfaceManager::Instance->DefaultWrinklesID
                                                              : CharacterFeatureSet::kRemoveFeature;
  return set;
}

AvatarFeatureSet AvatarPaletteResetItem::GetFeatureSet() const {
  const AgeSetting age = AvatarInterfaceManager::Instance->GetFeatureSet(AgeSetting::None).CharacterFeatureSet.Age;
  const int leg = AvatarInterfaceManager::Instance->DefaultLegIDFor(age);
  const int arm = AvatarInterfaceManager::Instance->DefaultArmIDFor(age);
  AvatarFeatureSet set;
  for (Category category : FeatureCategories) {
    // Removal is the starting answer, and limbs replace it so that the body never loses an arm or
    // leg. For a hat and a left arm, the hat gets kRemoveFeature and the arm gets the default id
    // for the current age.
    int id = CharacterFeatureSet::kRemoveFeature;
    if (CharacterFeatureCategoryEnumExtension::IsLeg(category)) id = leg;
    if (CharacterFeatureCategoryEnumExtension::IsArm(category)) id = arm;
    set.CharacterFeatureSet.SetFeatureByCategory(category, id);
  }
  return set;
}

bool AvatarPaletteColorItem::IsSelected() const {
  if (!ColorSwatch) return false;
  const std::optional<AvatarColorSelection> selection =
      AvatarInterfaceManager::Instance->GetFeatureSet(AgeSetting::None)
          .GetSelectedColorByCategory(ColorSwatch->Category);
  return selection && selection->ColorSwatch == ColorSwatch;
}

AvatarFeatureSet AvatarPaletteColorItem::GetFeatureSet() const {
  AvatarFeatureSet set;
  // Takes LerpAmount as it is at the time of the call, so a shade changed on the item goes along
  // with its swatch.
  set.SelectColor(AvatarColorSelection{ColorSwatch, LerpAmount});
  return set;
}
