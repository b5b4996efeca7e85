#pragma once

#include "homedesigner/geometry/HQuad.h"

namespace HQuads {

/// A surface of quads with rectangular holes punched into it since its last reset.
class HQuadSurfaceWithRectSubtraction {
 public:
  /// `original` holds at least one quad.
  explicit HQuadSurfaceWithRectSubtraction(const List<HQuad>& original);

  const List<HQuad> Original;
  const Rect BoundingBox;
  List<HQuad> Current;

  void PunchHole(const Rect& hole);
  void Reset();

 private:
  List<HQuad> workingList;  ///< Swapped with `Current` at every hole, so that punching allocates nothing new.
};

}  // namespace HQuads
