#pragma once

#include "tools/bake/art/FlatPath.h"

namespace art {

struct Stroke {
  enum class Cap { Butt, Round, Square };
  enum class Join { Miter, Round, Bevel };

  double width = 1;
  Cap cap = Cap::Butt;
  Join join = Join::Miter;
  double miterLimit = 4;
};

/// Polygons that cover the stroke of `lines` when filled by the non-zero rule.
std::vector<Polyline> OutlineStroke(const std::vector<Polyline>& lines, const Stroke& stroke, double tolerance);

}  // namespace art
