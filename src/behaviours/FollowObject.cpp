/*
 * Copies the followed node's x and y in every late tick; with nothing to follow, the node stays
 * put.
 */
#include "behaviours/FollowObject.h"

#include "frame/CSTransform.h"

DESCRIBE(FollowObject, Behaviour, ObjectToFollow);

void FollowObject::LateTick() {
  if (!ObjectToFollow) return;
  Vec3 followed = ObjectToFollow->Position();
  CSTransform::SetXAndY(transform(), followed.x, followed.y);
}
