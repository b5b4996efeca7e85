#pragma once

#include "engine/Engine.h"

namespace engine {
class LineRenderer;
}
class HDFurniture;

/// The hanging part of furniture that hangs from the ceiling, such as a lamp. The piece is placed on the floor by its
/// footprint, while this part stays near the ceiling: low for a piece at the front of the room, rising towards the
/// back wall. While the piece is dragged, a line runs down to its footprint.
class HDClampCeilingFurnitureY : public Behaviour {
 public:
  static constexpr float kLineSpeed = 6;  ///< Of the line's full length, each second.

  Ref<HDFurniture> hdFurniture;
  Ref<LineRenderer> lineToTheGround;
  bool shouldClampMesh = true;
  float minY = 0,
        maxY = 0;  ///< The hanging height below the room's top, in this node's units: at the back, and at the front.
  bool shouldClampRootObject = false;
  float rootMinY = 0, rootMaxY = 0;  ///< The range of the piece's own height.

  /// 0 hangs it lowest, 1 highest.
  void SetYPosRatio(float t);
  float Visibility() const { return visibility; }

 protected:
  void OnFirstFrame() override;
  void LateTick() override;

 private:
  Ref<Node> rootObject;
  float visibility = 0;
};
