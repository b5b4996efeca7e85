/*
 * Flattens SVG paths and rectangles into polylines whose chords stay about within `tolerance` of
 * the curves. AddCommands and AddRectangle drive the pen, and curves and arcs are cut into chords
 * that all go through LineTo. The state carried between calls is the pen, the start of the current
 * subpath, and whether a polyline is open.
 */
#include "tools/bake/art/FlatPath.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <numbers>

namespace art {
namespace {

constexpr double kMostChords = 2000;

// Capped before the cast, so that a huge or infinite count still fits an int. A count that is not
// a number gives 1.
int WholeChords(double chords) { return chords > 1 ? static_cast<int>(std::ceil(std::min(chords, kMostChords))) : 1; }

}  // namespace

// A chord over the angle a strays radius * (1 - cos(a / 2)) from the arc, which is solved here for
// a. With radius 100 and tolerance 0.5 the step is about 0.2, so a quarter turn takes 8 chords.
// The floor of 0.8 limits a step to about 74 degrees, so even a tiny full circle keeps 5.
int ChordsForArc(double radius, double radians, double tolerance) {
  const double step = 2 * std::acos(std::max(1 - tolerance / radius, 0.8));
  return WholeChords(std::abs(radians) / step);
}

// Adds no polyline; the next LineTo opens one. Moves in a row therefore leave nothing behind.
void FlatPath::MoveTo(Vec to) {
  start = pen = to;
  drawing = false;
}

void FlatPath::LineTo(Vec to, bool smooth) {
  if (!std::exchange(drawing, true)) lines.push_back({{{pen}}});
  auto& vertices = lines.back().vertices;
  // A point this close to the last vertex is merged into it, and the vertex stays smooth only if
  // both were. The pen still goes to the exact point, so relative commands don't drift.
  if (glm::distance(vertices.back().at, to) > tolerance / 100) {
    vertices.push_back({to, smooth});
  } else {
    vertices.back().smooth &= smooth;
  }
  pen = to;
}

void FlatPath::CubicTo(Vec first, Vec second, Vec to) {
  const Vec from = pen;
  const double bend = std::max(glm::length(from - 2.0 * first + second), glm::length(first - 2.0 * second + to));
  // The chords' error is at most 0.75 * bend / chords², solved here for the count: a bend of 12
  // with tolerance 0.25 gives 6 chords.
  const int chords = WholeChords(std::sqrt(0.75 * bend / tolerance));
  for (int i = 1; i < chords; ++i) {
    const double t = static_cast<double>(i) / chords, u = 1 - t;
    LineTo(u * u * u * from + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * to, true);
  }
  // Ends on the exact point, which isn't smooth as the inner ones are.
  LineTo(to);
}

void FlatPath::ArcTo(Vec radii, double degrees, bool large, bool sweep, Vec to) {
  if (to == pen) return;
  radii = glm::abs(radii);
  if (radii.x == 0 || radii.y == 0) return LineTo(to);

  // Works where the ellipse is a unit circle and the chord's middle is the origin.
  const double cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
  // Takes the unit circle to the turned ellipse; its inverse makes the arc circular.
  glm::dmat2 toPath(cos * radii.x, sin * radii.x, -sin * radii.y, cos * radii.y);
  Vec half = glm::inverse(toPath) * (to - pen) / 2.0;
  // Radii too short to span the chord are grown until it is a diameter: radii of 1 between points
  // 4 apart become 2.
  const double growth = std::max(glm::length(half), 1.0);
  toPath *= growth;
  half /= growth;
  // Rounding could leave this just above 1, where the root and asin below have no value.
  const double halfChord = std::min(glm::length(half), 1.0);
  // The centre lies square to the chord, on one of two sides, which the two flags choose together.
  const Vec centre =
      Vec(-half.y, half.x) / halfChord * std::sqrt(1 - halfChord * halfChord) * (large == sweep ? -1. : 1.);
  const double small = 2 * std::asin(halfChord);
  const double turn = (large ? 2 * std::numbers::pi - small : small) * (sweep ? 1 : -1);
  const double startAngle = std::atan2(-half.y - centre.y, -half.x - centre.x);

  const Vec middle = (pen + to) / 2.0;
  const int chords = ChordsForArc(growth * std::max(radii.x, radii.y), turn, tolerance);
  for (int i = 1; i < chords; ++i) {
    const double angle = startAngle + turn * i / chords;
    LineTo(middle + toPath * (centre + Vec(std::cos(angle), std::sin(angle))), true);
  }
  LineTo(to);
}

void FlatPath::Close() {
  // Also opens a polyline when nothing was drawn since the move, so `lines.back()` exists and
  // belongs to this subpath.
  LineTo(start);
  Polyline& line = lines.back();
  line.closed = true;
  // The last vertex repeats the first, and `closed` already implies the edge between them. A lone
  // vertex stays.
  if (line.vertices.size() > 1) line.vertices.pop_back();
  MoveTo(start);
}

void FlatPath::AddCommands(std::string_view data) {
  char command = 0, previous = 0;
  Vec control(0);  // The last control point of the previous curve.
  for (Scanner scanner(data); !scanner.AtEnd();) {
    // Numbers without a letter repeat the command, except at the beginning and after Z, where a
    // letter is required.
    if (!scanner.AtNumber() || previous == 0 || previous == 'Z') {
      command = scanner.Letter();
    } else if (previous == 'M') {
      // Further pairs after a move are lines: "M 0 0 10 0" draws to (10, 0).
      command = command == 'M' ? 'L' : 'l';
    }
    const char kind = static_cast<char>(std::toupper(command));
    if (previous == 0 && kind != 'M') throw SvgFault("a path must start with M");
    // Lower-case commands count from where the pen was before the command, and so do all the
    // points of one curve.
    const Vec origin = kind == command ? Vec(0) : pen;
    const auto point = [&] { return origin + scanner.Pair(); };
    // Only a previous curve of the same family has a control point to mirror; otherwise the pen
    // serves as one.
    const auto mirrored = [&](std::string_view after) {
      return after.find(previous) == after.npos ? pen : 2.0 * pen - control;
    };

    switch (kind) {
      case 'M': MoveTo(point()); break;
      case 'L': LineTo(point()); break;
      case 'H': LineTo({origin.x + scanner.Number(), pen.y}); break;
      case 'V': LineTo({pen.x, origin.y + scanner.Number()}); break;
      case 'Z': Close(); break;
      case 'C':
      case 'S': {
        const Vec first = kind == 'C' ? point() : mirrored("CS");
        control = point();
        CubicTo(first, control, point());
        break;
      }
      case 'Q':
      case 'T': {
        control = kind == 'Q' ? point() : mirrored("QT");
        const Vec to = point();
        // A quadratic curve as a cubic: from (0, 0) by (3, 3) to (6, 0), the control points are
        // (2, 2) and (4, 2).
        CubicTo(glm::mix(pen, control, 2.0 / 3), glm::mix(to, control, 2.0 / 3), to);
        break;
      }
      case 'A': {
        // Read one by one into locals, since the order in which a call's arguments are evaluated
        // is unspecified.
        const Vec radii = scanner.Pair();
        const double degrees = scanner.Number();
        const bool large = scanner.Flag();
        const bool sweep = scanner.Flag();
        ArcTo(radii, degrees, large, sweep, point());
        break;
      }
      default: throw SvgFault(fmt::format("'{}' is not a path command", command));
    }
    previous = kind;
  }
}

void FlatPath::AddRectangle(Vec corner, Vec size, Vec radii) {
  if (size.x < 0 || size.y < 0 || radii.x < 0 || radii.y < 0) throw SvgFault("a size is negative");
  if (size.x == 0 || size.y == 0) return;
  // One zero radius makes all corners sharp, and half the size is the most, so that neighbouring
  // corners don't overlap.
  radii = radii.x == 0 || radii.y == 0 ? Vec(0) : glm::min(radii, size / 2.0);
  const Vec across(radii.x, 0), down(0, radii.y);
  // For sharp corners entry and exit coincide, and ArcTo returns at once.
  const auto turn = [&](Vec at, Vec entry, Vec exit) {
    LineTo(at + entry);
    ArcTo(radii, 0, false, true, at + exit);
  };
  MoveTo(corner + across);
  turn(corner + Vec(size.x, 0), -across, down);
  turn(corner + size, -down, -across);
  turn(corner + Vec(0, size.y), across, -down);
  turn(corner, down, across);
  Close();
}

Matrix FlatPath::BoundingBox() const {
  Vec low(INFINITY), high(-INFINITY);
  for (const Polyline& line : lines) {
    for (const auto& vertex : line.vertices) {
      low = glm::min(low, vertex.at);
      high = glm::max(high, vertex.at);
    }
  }
  // Maps the unit square onto the box, (0, 0) to `low` and (1, 1) to `high`. Without lines the
  // limits are still infinite, so the matrix is zero.
  return lines.empty() ? Matrix(0) : Translation(low) * Scaling(high - low);
}

}  // namespace art
