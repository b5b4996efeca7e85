/*
 * Sets a building at the origin of its slot and, where a pivot is given, has the skewable objects
 * below the building bend about it.
 */
#include "globemap/MapLocationSlot.h"

#include "frame/CSTransform.h"
#include "globemap/SkewableMapObject.h"

DESCRIBE(MapLocationSlot, Behaviour, OverrideLocationPivot);

void MapLocationSlot::Place(Ref<Node> building) {
  building->SetParent(node(), Keep::LocalPose);
  CSTransform::Reset(building);
  if (!OverrideLocationPivot) return;
  for (Ref<SkewableMapObject> skewable : building->GetComponentsInChildren<SkewableMapObject>()) {
    skewable->OverridePivot(OverrideLocationPivot);
  }
}
