#pragma once

#include "engine/Engine.h"

class CollisionArea;
class ComponentContainer;
class NineSliceSVGMesh;

/// Stretches a frame around whatever is attached to its owner, and shows a flat copy of that inside.
class NineSliceOnAttachItem : public Behaviour {
 public:
  Ref<ComponentContainer> owner;  ///< The item, or the container of it that things are put in.
  List<Ref<NineSliceSVGMesh>> slicersToScale;
  Ref<Node> visualCopyParent;  ///< It carries a `ComponentContainer`.
  Ref<CollisionArea> dynamicCollisionArea;
  float margin = 0;  ///< Units added to the width and to the height.

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnAttachPost(Ref<ComponentContainer> attached);
  void ShowVisualCopy(Ref<Node> original);
};
