#pragma once

#include "homedesigner/geometry/HQuad.h"

namespace HQuads {

/// Cuts quads by axis-aligned rectangles. Appends into the caller's lists; for the main thread only.
class HQuadRectBooleanOperations {
 public:
  /// Appends the parts of `quad` outside `hole`: above, below, left and right of it, in that order.
  static void Subtract(const Rect& hole, const HQuad& quad, List<HQuad>& output);
  /// Appends the parts of `quad` inside `mask`.
  static void Intersect(const Rect& mask, const HQuad& quad, List<HQuad>& output);

 private:
  static void CutXKeepLeft(const HQuad& quad, float cutX, List<HQuad>& output);
  static void CutXKeepRight(const HQuad& quad, float cutX, List<HQuad>& output);
  /// The part left of a line that crosses the quad's slanted left side and no other.
  static void KeepLeftOfLeftSide(const HQuad& quad, float cutX, List<HQuad>& output);

  static inline List<HQuad> _tmp = [] {
    List<HQuad> list;
    list.Reserve(2);
    return list;
  }();
};

}  // namespace HQuads
