#pragma once

#include <array>

#include "characters/CharacterFeatureCategoryEnum.h"
#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"
#include "placement/DirectionX.h"

class ArmAnimator;
class CharacterFeatureAsset;
class CharacterFeatureClothesAsset;
class CharacterFeatureHairAsset;
class LegAnimator;
struct CharacterFeatureSet;
struct ClothingAnimations;

/// Draws a feature set on a body. An animator that content does not name is found by its node's usual name.
class CharacterPartHelper : public Behaviour {
 public:
  using Category = CharacterFeatureCategoryEnum;
  enum class LegHidePurpose { ParentSurfaceHidesLegs, ClothingHidesLegs };

  Ref<MeshAnimator> BlushAnimator, EyebrowsAnimator, EyebrowsAccessoryAnimator, EyesAnimator, FrecklesAnimator;
  Ref<MeshAnimator> MouthAnimator, NoseAnimator, NoseAccessoryAnimator, WrinklesAnimator, ScarAnimator;
  Ref<MeshAnimator> LegLeftAnimator, LegLeftAccessoryAnimator, LegRightAnimator, LegRightAccessoryAnimator;
  Ref<MeshAnimator> ArmLeftAnimator, ArmLeftAccessoryAnimator, ArmRightAnimator, ArmRightAccessoryAnimator;
  Ref<MeshAnimator> HairFrontAnimator, HairBackAnimator, FacialHairFrontAnimator, FacialHairBackAnimator;
  Ref<MeshAnimator> TorsoAnimator, TorsoBackAnimator, TorsoAccessoryAnimator;
  Ref<MeshAnimator> HeadAnimator, EarsAnimator, EarsAccessoryAnimator;
  Ref<LegAnimator> PantLeftAnimator, PantRightAnimator;
  Ref<ArmAnimator> SleeveLeftAnimator, SleeveRightAnimator;
  Ref<MeshAnimator> ShirtFrontAnimator, ShirtBackAnimator;

  void ApplyFeatureSet(const CharacterFeatureSet& features, bool onlyColors = false);

  /// For any category that has an animator of its own. An empty asset clears it. A limb takes the other side's
  /// feature too, and mirrors it.
  void SetFeature(Category category, Ref<CharacterFeatureAsset> asset);
  void SetHair(Ref<CharacterFeatureHairAsset> hair);
  void SetBeard(Ref<CharacterFeatureHairAsset> beard);
  void SetClothes(Ref<CharacterFeatureClothesAsset> clothes);
  void SetClothingAnimations(const ClothingAnimations& animations, bool hasArms);
  void HideHairAndEars();

  void SetSkinColor(Color color);
  void SetBlushColor(Color color);
  void SetEyebrowsColor(Color color);
  void SetNoseColor(Color color);
  void SetFrecklesColor(Color color);
  void SetWrinklesColor(Color color);
  void SetScarColor(Color color);
  void SetHairColor(Color color);
  void SetBodyHairColor(Color color);
  void SetArmHairColor(Color color);
  void SetFacialHairColor(Color color);

  /// `mirror` is relative to the way that the character's feature of this category normally faces.
  void TrySetAnimatorMirrorState(Ref<MeshAnimator> animator, Category category, bool mirror);
  /// A leg shows only while no purpose hides it.
  void TrySetLegRenderersEnabled(DirectionX side, bool enabled, LegHidePurpose purpose, bool ignorePants = false);
  void SetEarsVisible(bool visible);
  void UpdateOriginalPositions();
  /// The front one, where there are two. Clothes give the torso's, and hats and masks the head's.
  Ref<MeshAnimator> GetPartAnimator(Category category) const;

 protected:
  void OnEditorValidate() override;

 private:
  Ref<MeshAnimator> GetBackAnimator(Category category) const;
  /// Only an asset of that category, or none, is drawn.
  void SetSimpleFeature(Ref<CharacterFeatureAsset> asset, Category category, Ref<MeshAnimator> front,
                        Ref<MeshAnimator> back);
  /// Any limb will do: one drawn for the other side is mirrored.
  void SetDirectionalFeature(Ref<CharacterFeatureAsset> asset, Category category, Ref<MeshAnimator> front,
                             Ref<MeshAnimator> back);
  /// Empty, with an error, for a feature of another kind.
  template <class Kind>
  Ref<Kind> TakenAs(Ref<CharacterFeatureAsset> asset, int id) const;

  std::array<bool, 2> leftLegHiddenBy_{}, rightLegHiddenBy_{};  ///< By purpose.
};
