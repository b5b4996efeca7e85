#pragma once

#include "engine/Engine.h"
#include "placement/CollisionArea.h"

/// A stretch of a district's ground whose colour runs into that of the district beside it.
class DistrictBlendArea : public Behaviour {
 public:
  ::Rectangle Rectangle;  ///< In the area's own plane.
  bool UseLerpFromRightToLeft = false;
  bool IsOutline = false;
  Ref<Node> targetRenderer;  ///< Holds the coloured ground mesh.

  /// Every vertex of the ground takes the colour.
  void ResetMesh(Color32 color);
  /// The vertices within the rectangle take the colour, or run into it from left to right.
  void RecalculateBlending(Color32 blendColor);
};
