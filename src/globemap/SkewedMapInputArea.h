#pragma once

#include "engine/Engine.h"

class CollisionArea;
class SkewableMapObject;

/// Keeps a touch area over an object that the globe bends: lowered and tilted as the object is drawn.
class SkewedMapInputArea : public Behaviour {
 public:
  Ref<SkewableMapObject> TargetBoundsObject;
  Ref<CollisionArea> collisionArea;  ///< By default the one beside it.

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;

  float originalY = 0;
  Ref<Node> skewTransform;
};
