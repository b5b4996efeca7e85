#include "behaviours/TransformFollower.h"

#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(TransformFollower::ActivationTypeEnum, AlwaysOn, ItemTappable, EffectObjectTappable);
DESCRIBE(TransformFollower, Behaviour, activationType, controllerItem, controllerEffectObject, transformToFollow,
         speed);

constexpr float kSettleTime = 1;       // Seconds after a scene load.
constexpr float kFollowShare = 0.01f;  // Of the distance a frame, at speed 1.

bool TransformFollower::ShouldFollow() const {
  if (Time::SinceSceneLoad() < kSettleTime) return false;
  switch (activationType) {
    case ActivationTypeEnum::AlwaysOn: return true;
    case ActivationTypeEnum::ItemTappable: return controllerItem->Tappable.IsOn();
    case ActivationTypeEnum::EffectObjectTappable: return controllerEffectObject->Tappable.IsOn();
  }
  return false;
}

// The follower is put back where it was first, so that its parents' moves do not carry it.
void TransformFollower::LateTick() {
  if (!ShouldFollow()) {
    vudizPosLastFrame_ = XY(transformToFollow->Position());
    return;
  }
  CSTransform::SetXAndY(transform(), vudizPosLastFrame_.x, vudizPosLastFrame_.y);
  Vec2 position = XY(transform()->Position());
  position += (XY(transformToFollow->Position()) - position) * kFollowShare * speed;
  CSTransform::SetXAndY(transform(), position.x, position.y);
  vudizPosLastFrame_ = position;
}
