/*
 * Switches a scene object's node on and off from the surface's attach and detach calls, after the
 * base class has handled the thing. The node starts hidden, and the latest call decides.
 */
#include "tappables/ObjectTriggeringSurface.h"

#include "presentation/scenery/SceneObject.h"

DESCRIBE(ObjectTriggeringSurface, VudizSurface, TriggerSceneObject);

void ObjectTriggeringSurface::OnCreate() {
  VudizSurface::OnCreate();
  TriggerSceneObject->node()->SetActive(false);
}

void ObjectTriggeringSurface::AttachThing(Ref<ComponentContainer> thing) {
  VudizSurface::AttachThing(thing);
  TriggerSceneObject->node()->SetActive(true);
}

void ObjectTriggeringSurface::DetachThing(Ref<ComponentContainer> thing) {
  VudizSurface::DetachThing(thing);
  TriggerSceneObject->node()->SetActive(false);
}
