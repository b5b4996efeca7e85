#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

class CollisionArea;

/// Stretches its node's drawing to any size while its corners and edges keep their shape.
class NineSliceSVGMesh : public Behaviour {
 public:
  struct NineSlice {
    Rect outer;
    Rect inner;  ///< The part that stretches.

    /// Where a point goes when `outer` becomes `destination`.
    Vec2 Resize(Vec2 point, const Rect& destination) const;
    static float Remap(float sourceMin, float sourceMax, float destinationMin, float destinationMax, float value);
  };

  Ref<CollisionArea> sliceRectArea;  ///< Its local box is the part that stretches.

  Ref<CollisionArea> GetSliceRectArea() const { return sliceRectArea; }
  void ResizeMesh(const Bounds& worldBounds);
  void ResizeMeshLocal(const Rect& destination);
  /// Takes the mesh that is shown now as the one to stretch.
  void HandleMeshChange();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Ref<SVGMeshComponent> svgMeshComponent;
  std::optional<List<Vec3>> originalVerts;
  NineSlice slices;
};
