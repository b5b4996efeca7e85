#pragma once

#include "objects/Item.h"

/// Slime, which takes the shape of where it is.
class SlimeItem : public Item {
 public:
  enum class ShapeEnum { Normal, Contained, SmearedOnFace };

  ShapeEnum initializeWithShape = ShapeEnum::Normal;
  Ref<Node> normalGraphics, containedGraphics, smearedOnFaceGraphics;
  Ref<CollisionArea> normalArea, containedArea, smearedOnFaceArea;
  Ref<CollisionArea> dynamicallySetArea;  ///< Takes the size of the present shape's.

  void OnFirstFrame() override;
  void OnAttachTo(Ref<ComponentContainer> newParent) override;
  void OnDetachFrom(Ref<ComponentContainer> oldParent) override;
  void ChangeShape(ShapeEnum shape);
};
