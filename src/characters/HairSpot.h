#pragma once

#include "characters/HairManager.h"
#include "objects/AttachableComponent.h"
#include "objects/ComponentContainer.h"

namespace engine {
class Renderer;
}
class Character;
class CharacterPartHelper;
class CharacterFeatureHairAsset;
class FaceAnimator;
class LiquidSource;

/// A character's hair and beard: their cut, their colour, and whether a hat or mask hides them. It is on the node of
/// the front hair.
class HairSpot : public ComponentContainer {
 public:
  enum class DyeTypeEnum : uint8_t { None, Real, Washable };
  class SerializableHairSpot;

  static constexpr int STUBBLE_INDEX = 4;
  static constexpr int BALD_INDEX = 17;
  static inline List<Ref<HairSpot>> AllHairSpots;

  Ref<CollisionArea> Hairea;  ///< What dye and water must touch.
  bool ForbidStubbleHair = false;
  Ref<FaceAnimator> FaceAnim;
  List<Ref<Node>> ConnectedHair;  ///< "HairBack", "HairFacialFront" and "HairFacialBack".

  // As last chosen by index.
  HairManager::Style HaircutStyle = HairManager::Style::Short;
  int HaircutIndex = 0, BeardIndex = 0;

  Ref<CharacterFeatureHairAsset> hairAsset, beardAsset;
  Ref<ComponentContainer> BackHair;
  Color CurrentColor;

  void OnActivate() override;
  void OnDeactivate() override;
  void ManagedLateTick() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  /// Shows the hair that was loaded, or else the character's own. Throws when a part is missing.
  void Setup(Ref<Character> owner);
  void Reset();

  void ChangeHair(Ref<CharacterFeatureHairAsset> hair, bool react, bool updateColor);
  void ChangeBeard(Ref<CharacterFeatureHairAsset> beard, bool react, bool updateColor);
  /// A haircut chosen this way is only shown: the spot does not keep it.
  void ChangeHairByIndex(HairManager::Style style, int haircutIndex, bool react, bool updateColor);
  void ReactToNewHair();

  /// Unless `isUpdating`, nothing happens within half a second of the last change.
  void ChangeColor(Color color, DyeTypeEnum dyeType, bool react, bool isUpdating);
  void RevertColor();
  /// Shows the hair and beard in `color` for the eye only: the spot keeps its own colour and dye, saves them, and
  /// leaves the wearer's avatar alone. The next change of colour or hair shows its own colour again.
  void TintColor(Color color) const;
  void UpdateColor() { ChangeColor(CurrentColor, dyeType_, false, true); }
  bool CanBeDyed() const;
  DyeTypeEnum DyeType() const { return dyeType_; }
  Color GetDefaultColor() const;
  Color GetDefaultBeardColor() const;
  Color PrevColor() const { return prevColor_; }
  /// Call it in every frame in which the head may be under running water.
  void TryCleanHair();

  void SetHairVisibleByHat(bool visible);
  void SetHairAndEarsVisibleByMask(AttachableComponent::ThingsToShow show);
  Ref<Node> GetFacialHairTransform() const;

 private:
  static constexpr float kLongAgo = -100;

  Ref<Character> Wearer() const;
  void FindParts();
  void CheckParts() const;
  void ChooseFeatures();
  void FinishChange(bool react, bool updateColor);
  void SetHairRenderersEnabled(bool enabled) const;
  Ref<CharacterPartHelper> PartHelper() const;
  void StartRinse();
  void FinishRinse();
  void StallRinse();

  Ref<Character> owner_;
  Ref<MeshAnimator> frontHairAnimator_, backHairAnimator_, beardAnimator_, backBeardAnimator_;
  Color prevColor_;  ///< What rinsing returns to.
  DyeTypeEnum dyeType_ = DyeTypeEnum::None, previousDyeType_ = DyeTypeEnum::None;
  float changedHairTime_ = kLongAgo;
  bool hairHiddenByMask_ = false, hairHiddenByHat_ = false;
  List<Ref<Renderer>> renderers_;  ///< Of the four hair nodes.
  Ref<LiquidSource> rinseSource_;
  float rinseStartTime_ = 0;
  Ref<Node> rinseParticles_;
};

class HairSpot::SerializableHairSpot : public ComponentContainer::SerializableInternalCC {
 public:
  int HairAssetID = 0, BeardAssetID = 0;
  Color32 CurrentColor, PreviousColor;
  DyeTypeEnum DyeType = DyeTypeEnum::None, PreviousDyeType = DyeTypeEnum::None;

  void Migrate(int fromVersion, Record original, Shared<PlaysetScene> scene, StateTable& activeState) override;
  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
