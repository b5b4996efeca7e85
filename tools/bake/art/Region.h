#pragma once

#include <clipper.hpp>

#include "svgruntime/Drawing.h"
#include "tools/bake/art/FlatPath.h"

namespace art {

enum class FillRule { NonZero, EvenOdd };

/// An area in the drawing's pixels, with y up, as polygons that don't cross.
class Region {
 public:
  Region() = default;
  /// Throws SvgFault for a point that is absurdly far away.
  Region(const std::vector<Polyline>& polygons, const Matrix& toPixels, FillRule rule);

  bool Empty() const { return paths.empty(); }
  Region operator&(const Region& other) const;
  Region operator|(const Region& other) const;
  Region operator-(const Region& other) const;

  /// In world units. With `exact`, no point is dropped at any tolerance.
  std::vector<svg::Contour> ToContours(bool exact) const;

 private:
  Region Combined(ClipperLib::ClipType operation, const Region& other, ClipperLib::PolyFillType fill) const;
  bool MayOverlap(const Region& other) const;

  ClipperLib::Paths paths;
  Vec low{INFINITY}, high{-INFINITY};
};

}  // namespace art
