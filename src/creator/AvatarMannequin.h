#pragma once

#include "behaviours/Blinking.h"
#include "characters/CharacterFeatureCategoryEnum.h"
#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"

class CharacterItemHelper;
class CharacterPartHelper;
class FaceAnimator;
struct CharacterFeatureSet;
struct AvatarFeatureSet;

/// A body that the character creator dresses: it blinks and wears display copies of hats and masks, but it is no
/// character of the game.
class AvatarMannequin : public ComponentContainer {
 public:
  static constexpr float kSortingRefreshDelay = 0.01f;  ///< Seconds.

  Blinking BlinkBehaviour;
  Ref<FaceAnimator> FaceAnimator;
  Ref<CharacterPartHelper> PartHelper;
  Ref<CharacterItemHelper> ItemHelper;
  Ref<Node> ScaleTransform;  ///< The whole body's scale.
  Ref<CollisionArea> blushArea, eyebrowsArea, noseArea, mouthArea, wrinklesArea;

  Vec2 GetMouthCenter() const;
  void ScheduleRefreshDepthSorting();
  void SetSVGTolerance(SVGToleranceLevel level);
  /// In `ScaleTransform`'s space: where the part that shows a category is drawn.
  Bounds GetBoundsForFeatureCategory(CharacterFeatureCategoryEnum category);
  static Bounds EncapsulateAnimator(Bounds bounds, Ref<MeshAnimator> animator);
  /// The body of the age, drawn with the set, its hat and mask on; hair and ears hide where those ask for it.
  void Dress(const CharacterFeatureSet& features, bool showHat = true, bool showMask = true);
  void LayParts();

  void ManagedTick() override;
  void ManagedLateTick() override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  bool shouldRefreshSorting = false;
  float timeToRefreshSorting = 0;  ///< Game time.
};
