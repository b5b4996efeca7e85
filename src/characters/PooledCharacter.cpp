/*
 * Copies a node's pose in the plane into a Child and writes it back to a node, which may be a
 * different one.
 */
#include "characters/PooledCharacter.h"

#include "frame/CSTransform.h"

DESCRIBE(PooledCharacter::Child, void, Enabled, LocalPosition, LocalEulerAnglesZ, LocalScale);
DESCRIBE(PooledCharacter, PooledLook, FeatureSet, UseAdultSleepSound, HasArms, RightArmSleepPos, LeftArmSleepPos,
         HasLegs, LowersHeadWhenSick, RightLegSleepPosX, RightLegSleepPosY, RightLegSittingPosX, RightLegSittingPosY,
         LeftLegSleepPosX, LeftLegSleepPosY, LeftLegSittingPosX, LeftLegSittingPosY, DontRenderTag, SidewalkCategory,
         CanRecieveClothes, SkinColor, BlinkLength, AllChildren);
DESCRIBE(CharacterPoolCache, Asset, PooledCharacters);

void PooledCharacter::Child::SaveTransformValues(const Node& node) {
  // Only recorded here: LoadTransformValues doesn't apply this flag.
  Enabled = node.IsActiveSelf();
  LocalPosition = XY(node.LocalPosition());
  LocalEulerAnglesZ = node.LocalEulerAngles().z;
  LocalScale = XY(node.LocalScale());
}

void PooledCharacter::Child::LoadTransformValues(Ref<Node> node) const {
  // Sets x and y alone, so the node keeps its own local z.
  CSTransform::SetLocalXAndYVector(node, LocalPosition);
  CSTransform::SetLocalEulerAngleZ(node, LocalEulerAnglesZ);
  // The scale's z isn't saved, so it becomes 1 whatever the node had before.
  node->SetLocalScale({LocalScale.x, LocalScale.y, 1});
}
