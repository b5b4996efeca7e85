#pragma once

#include "creator/AvatarFeatureSet.h"

class CharacterFeatureAsset;

/// An entry of the creator's palette: whether the edited character wears it, and the change it stands for. That
/// change is partial: only its non-zero ids (-1 for none), its age and its colours reach the character.
class AvatarPaletteItem {
 public:
  virtual ~AvatarPaletteItem() = default;
  virtual bool IsSelected() const = 0;
  virtual AvatarFeatureSet GetFeatureSet() const = 0;
};

class AvatarPaletteFeatureItem : public AvatarPaletteItem {
 public:
  explicit AvatarPaletteFeatureItem(Ref<CharacterFeatureAsset> feature) : Feature(feature) {}
  bool IsSelected() const override;
  AvatarFeatureSet GetFeatureSet() const override;

  Ref<CharacterFeatureAsset> Feature;
};

/// A limb, which taps put on the right side, both, the left, and neither in turn.
class AvatarPaletteLimbsFeatureItem : public AvatarPaletteFeatureItem {
 public:
  using AvatarPaletteFeatureItem::AvatarPaletteFeatureItem;
  AvatarFeatureSet GetFeatureSet() const override;
};

class AvatarPaletteBodyTypeItem : public AvatarPaletteItem {
 public:
  explicit AvatarPaletteBodyTypeItem(AgeSetting age) : Age(age) {}
  bool IsSelected() const override;
  /// The other age variant of the character, whole: old ones get wrinkles, and the rest lose them.
  AvatarFeatureSet GetFeatureSet() const override;

  AgeSetting Age;
};

/// Clears its categories; limbs go back to the body's own.
class AvatarPaletteResetItem : public AvatarPaletteItem {
 public:
  explicit AvatarPaletteResetItem(List<CharacterFeatureCategoryEnum> categories)
      : FeatureCategories(std::move(categories)) {}
  bool IsSelected() const override { return false; }
  AvatarFeatureSet GetFeatureSet() const override;

  List<CharacterFeatureCategoryEnum> FeatureCategories;
};

class AvatarPaletteColorItem : public AvatarPaletteItem {
 public:
  static constexpr float kDefaultLerpAmount = 0.5f;

  explicit AvatarPaletteColorItem(Ref<AvatarColorSwatch> swatch) : ColorSwatch(swatch) {}
  /// The same swatch, whatever the shade.
  bool IsSelected() const override;
  AvatarFeatureSet GetFeatureSet() const override;
  Color GetColor() const { return AvatarColorSelection{ColorSwatch, LerpAmount}.GetColor(); }

  Ref<AvatarColorSwatch> ColorSwatch;
  float LerpAmount = kDefaultLerpAmount;
};
