#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A smooth path through points, in its node's own coordinates.
class Spline : public Component {
 public:
  List<Vec3> Points;
  bool Loop = false;                ///< Goes on from the last point to the first.
  List<Ref<Component>> Extensions;  ///< Add-ons that read values along the path; they register themselves.

  /// `t` runs from 0 to 1, with an equal share between each two points. Beyond that a loop wraps, and any other
  /// path stays at its end.
  Vec3 PointAt(float t) const;
};

}  // namespace engine
