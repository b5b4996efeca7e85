/*
 * Hands the scroller's movement since the last update to the registered objects, one after
 * another, through one shared property block.
 */
#include "globemap/SkewableMapObjectManager.h"

#include "globemap/GlobeMapScroller.h"
#include "globemap/SkewableMapObject.h"

DESCRIBE(SkewableMapObjectManager, Behaviour, scroller);

void SkewableMapObjectManager::AddSkewableMapObject(Ref<SkewableMapObject> object) {
  if (!objects.Contains(object)) objects.Add(object);
}

void SkewableMapObjectManager::UpdateSkew() {
  const float movement = scroller->GetDeltaMovement();
  // Walks a copy, so the list may change while an object updates.
  for (Ref<SkewableMapObject> object : objects.Copy()) {
    if (object) object->UpdateSkew(propertyBlock, movement);
  }
}
