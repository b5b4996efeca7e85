#pragma once

#include <vector>

#include "tools/bake/art/SvgValues.h"

namespace art {

struct Polyline {
  struct Vertex {
    Vec at;
    bool smooth = false;  ///< Inside a curve, where a stroke's join doesn't apply.
  };
  std::vector<Vertex> vertices;  ///< No two neighbours are equal.
  bool closed = false;
};

/// How many chords keep an arc within `tolerance`.
int ChordsForArc(double radius, double radians, double tolerance);

/// A path whose curves are turned into straight pieces as they are added.
class FlatPath {
 public:
  explicit FlatPath(double tolerance) : tolerance(tolerance) {}

  void MoveTo(Vec to);
  void LineTo(Vec to, bool smooth = false);
  void CubicTo(Vec first, Vec second, Vec to);
  void ArcTo(Vec radii, double degrees, bool large, bool sweep, Vec to);
  void Close();

  /// The commands of a `d` attribute. Throws SvgFault.
  void AddCommands(std::string_view data);
  /// An ellipse is a rectangle that is all corners.
  void AddRectangle(Vec corner, Vec size, Vec radii);

  const std::vector<Polyline>& Lines() const { return lines; }
  /// Takes the unit square to the path's bounding box.
  Matrix BoundingBox() const;

 private:
  double tolerance;
  std::vector<Polyline> lines;
  Vec start{0}, pen{0};
  bool drawing = false;
};

}  // namespace art
