#pragma once

#include "characters/CharacterFeatureSet.h"
#include "characters/Clothing.h"
#include "characters/PooledLook.h"
#include "objects/SaveState.h"

/// All that sets one character apart from the shared body.
struct PooledCharacter : PooledLook {
  /// The pose of one node. Its z is left to depth sorting.
  struct Child {
    bool Enabled = true;
    Vec2 LocalPosition;
    float LocalEulerAnglesZ = 0;
    Vec2 LocalScale{1};

    void SaveTransformValues(const Node& node);
    void LoadTransformValues(Ref<Node> node) const;
  };

  CharacterFeatureSet FeatureSet;
  bool UseAdultSleepSound = false;
  bool HasArms = true;
  Vec2 RightArmSleepPos, LeftArmSleepPos;
  bool HasLegs = true;
  bool LowersHeadWhenSick = true;
  float RightLegSleepPosX = 0, RightLegSleepPosY = 0, RightLegSittingPosX = 0, RightLegSittingPosY = 0;
  float LeftLegSleepPosX = 0, LeftLegSleepPosY = 0, LeftLegSittingPosX = 0, LeftLegSittingPosY = 0;
  Clothing::ClothesTagEnum DontRenderTag = Clothing::ClothesTagEnum::None;
  SidewalkCategoryID SidewalkCategory = SidewalkCategoryID::None;
  bool CanRecieveClothes = true;
  Color32 SkinColor = Color::White();
  float BlinkLength = 0;
  List<Child> AllChildren;  ///< Depth first, from the top node.

  bool IsBaby() const { return FeatureSet.Age == AgeSetting::Baby; }
};

/// Baked from the character templates.
class CharacterPoolCache : public Asset {
 public:
  static constexpr const char* RESOURCE_PATH = "Data/Character/CharacterPoolCache";

  List<PooledCharacter> PooledCharacters;
};
