#pragma once

#include "creator/AvatarFeatureSet.h"
#include "kit/view/KeloButton.h"

class AvatarMannequin;
class CharacterFeatureAsset;
class SvgMeshInterface;

/// The pools that random characters are drawn from, and how they are drawn: never old, never bearded.
class AvatarRandomization {
 public:
  static constexpr float BLUSH_PROBABILITY = 0.1f, FRECKLES_PROBABILITY = 0.1f, WRINKLES_PROBABILITY = 0.1f,
                         FACIAL_HAIR_PROBABILITY = 0.1f, LIMBS_PROBABILITY = 0.1f, HAT_PROBABILITY = 0.1f,
                         MASK_PROBABILITY = 0.1f;

  struct FilteredFeatures {
    List<Ref<CharacterFeatureAsset>> Blushes, Eyebrows, Eyes, Freckles, Mouths, Noses, Wrinkles, Arms, Legs, Hairs,
        Beards, Clothes, Hats, Masks;
  };

  void Init();
  static void FilterCharacterFeatures(const List<Ref<CharacterFeatureAsset>>& sourceFeatures,
                                      FilteredFeatures& features, AgeSetting bodyType);
  void FilterColorSwatches(const List<Ref<AvatarColorSwatch>>& sourceSwatches);
  static bool IsHairCategory(AvatarColorCategory colorCategory);
  /// `None` draws a baby, a kid or a grown-up.
  void RandomizeFeatureSet(AvatarFeatureSet& featureSet, AgeSetting age) const;
  /// Hair, eyebrows and facial hair take swatches of one place in their lists.
  void RandomizeColors(AvatarFeatureSet& featureSet) const;

  const FilteredFeatures& BabyFeatures() const { return babyFeatures; }
  const FilteredFeatures& KidFeatures() const { return kidFeatures; }
  const FilteredFeatures& AdultFeatures() const { return adultFeatures; }

 private:
  FilteredFeatures babyFeatures, kidFeatures, adultFeatures;
  List<std::pair<AvatarColorCategory, List<Ref<AvatarColorSwatch>>>> swatchesByCategory;
  int hairCategoriesMaxIndex = 0;
};

/// Shows, on a small mannequin, the random character that a tap will put in the place of the one being made.
class AvatarRandomizationButton : public KeloButton, public IKeloButtonListener {
 public:
  static constexpr float kPreviewScale = 0.41f, kPreviewDrop = 2.2f;

  Ref<SvgMeshInterface> maskSvgInterface;

  bool WantsTouch(Vec3 touchPosition) override;
  void ButtonTapped(Ref<KeloButton> button) override;
  void ReRollFeatureSet();
  const AvatarFeatureSet& Previewed() const { return featureSet; }

 protected:
  void OnFirstFrame() override;

 private:
  List<Ref<SvgMeshInterface>> mannequinSvgInterfaces;
  Ref<AvatarMannequin> previewMannequin;
  AvatarFeatureSet featureSet;
};
