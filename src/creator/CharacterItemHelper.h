#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

class AvatarItem;
class CharacterFeatureItemAsset;
struct CharacterFeatureSet;

/// Puts display copies of a feature set's hat and mask on a mannequin's head.
class CharacterItemHelper : public Behaviour {
 public:
  Ref<Node> HatSpotSceneObject, MaskSpotSceneObject;

  void ApplyItemsFromFeatureSet(const CharacterFeatureSet& featureSet, bool showHat, bool showMask);
  /// Keeps the current copy for the same asset; otherwise it goes back to the creator's cache.
  static Shared<AvatarItem> UpdatedAvatarItem(Ref<CharacterFeatureItemAsset> itemAsset, Shared<AvatarItem> currentItem);
  void AttachToHierarchy();
  void DetachFromHierarchy();
  void ReturnItems();
  bool ShouldShowHairAndEars() const;
  Bounds GetHatBounds() const;
  Bounds GetMaskBounds() const;
  void SetSVGTolerance(SVGToleranceLevel level);
  void UpdateMasking(bool useMasking, int stencilReference);
  void SetLayer(int layer);
  const Shared<AvatarItem>& Hat() const { return hatInstance; }
  const Shared<AvatarItem>& Mask() const { return maskInstance; }

 protected:
  void OnEditorValidate() override;

 private:
  Shared<AvatarItem> hatInstance, maskInstance;
};
