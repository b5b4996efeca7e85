/*
 * Bends a touch area with its target object: the first frame notes the area's resting height, and
 * each tick sets height and tilt afresh from it, so no error builds up.
 */
#include "globemap/SkewedMapInputArea.h"

#include "frame/CSTransform.h"
#include "globemap/SkewableMapObject.h"
#include "placement/CollisionArea.h"

DESCRIBE(SkewedMapInputArea, Behaviour, TargetBoundsObject, collisionArea);

void SkewedMapInputArea::OnFirstFrame() {
  if (!collisionArea) collisionArea = GetComponent<CollisionArea>();
  if (!collisionArea) {
    Log::Error("{} has no collision area to bend", node()->Name);
    return;
  }
  skewTransform = collisionArea->transform();
  originalY = skewTransform->LocalPosition().y;
  CSTransform::SetZ(transform(), skewTransform->Position().z);
}

void SkewedMapInputArea::Tick() {
  if (!skewTransform || !TargetBoundsObject) return;
  CSTransform::SetLocalY(skewTransform, originalY + TargetBoundsObject->GetSkewPivotOffset());
  // Turning about −z makes a positive angle lean the top towards +x.
  skewTransform->SetRotation(AngleAxis(TargetBoundsObject->GetSkewAngle(), Vec3(0, 0, -1)));
}
