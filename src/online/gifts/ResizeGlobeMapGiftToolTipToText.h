#pragma once

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

class CollisionArea;
class NineSliceSVGMesh;

/// Fits the globe map's gift tooltip to its text, with as much of the bubble right of the text as left of it.
class ResizeGlobeMapGiftToolTipToText : public Behaviour {
 public:
  Ref<NineSliceSVGMesh> nineSlicer;
  Ref<CollisionArea> collisionArea;
  Ref<Renderer> textMeshRenderer;  ///< What draws the text.

  void Do();
};
