#pragma once

#include "placement/VudizSurface.h"

class SceneObject;

/// A surface that shows an object when something arrives, and hides it when anything leaves.
class ObjectTriggeringSurface : public VudizSurface {
 public:
  Ref<SceneObject> TriggerSceneObject;

  void OnCreate() override;
  void AttachThing(Ref<ComponentContainer> thing) override;
  void DetachThing(Ref<ComponentContainer> thing) override;
};
