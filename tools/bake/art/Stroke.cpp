/*
 * Turns lines into polygons that cover their strokes. StrokeTracer follows a line along one side,
 * reverses it and follows it again, so the same code serves both sides. An open line gives one
 * polygon with a cap at either end, a closed line two rings that wind in opposite directions.
 * Joins and caps append to the last polygon, so the order of calls is the order of the outline.
 */
#include "tools/bake/art/Stroke.h"

#include <algorithm>
#include <numbers>

namespace art {
namespace {

/// Walks down one side of a line and back up the other.
class StrokeTracer {
 public:
  StrokeTracer(const Stroke& stroke, double tolerance)
      : stroke(stroke), radius(stroke.width / 2), tolerance(tolerance) {}

  void Trace(Polyline line) {
    polygons.emplace_back();
    // A lone point has no direction, so it gets two caps back to back: a full circle or square, or
    // no area at all with butt caps.
    if (line.vertices.size() == 1) {
      AddCap(line.vertices[0].at, {1, 0});
      AddCap(line.vertices[0].at, {-1, 0});
      return;
    }
    AddSide(line);
    std::ranges::reverse(line.vertices);
    if (line.closed) polygons.emplace_back();
    AddSide(line);
  }

  std::vector<Polyline> polygons;

 private:
  void Add(Vec point) { polygons.back().vertices.push_back({point}); }
  // A quarter turn clockwise, with y up: (1, 0) gives (0, -radius).
  Vec Sideways(Vec direction) const { return Vec(direction.y, -direction.x) * radius; }

  void AddSide(const Polyline& line) {
    const auto& vertices = line.vertices;
    const size_t count = vertices.size(), ends = line.closed ? 0 : 1;
    for (size_t i = ends; i < count - ends; ++i) {
      AddJoin(vertices[(i + count - 1) % count].at, vertices[i], vertices[(i + 1) % count].at);
    }
    if (!line.closed) AddCap(vertices.back().at, glm::normalize(vertices.back().at - vertices[count - 2].at));
  }

  void AddJoin(Vec before, const Polyline::Vertex& vertex, Vec after) {
    const Vec at = vertex.at, in = glm::normalize(at - before), out = glm::normalize(after - at);
    const double sin = in.x * out.y - in.y * out.x, cos = glm::dot(in, out);
    const double turn = std::atan2(std::abs(sin), cos);
    const double miterRatio = 1 / std::cos(turn / 2);
    const Stroke::Join join = vertex.smooth ? Stroke::Join::Round : stroke.join;
    const bool isInner = sin < 0;

    // On the inside, the shifted edges meet radius * tan(turn / 2) back from the corner. Twice
    // that must fit into the shorter edge, which may lose as much at its other end.
    const double shortest = std::min(glm::distance(before, at), glm::distance(at, after));
    const bool edgesMeet = isInner ? 2 * radius * std::tan(turn / 2) <= shortest
                                   : radius * (miterRatio - 1) <= tolerance ||
                                         (join == Stroke::Join::Miter && miterRatio <= stroke.miterLimit);
    // The sum is 2 * radius * cos(turn / 2) long and 1 + cos equals 2 * cos(turn / 2) squared, so
    // the point lies radius * miterRatio from the corner.
    if (edgesMeet) return Add(at + (Sideways(in) + Sideways(out)) / (1 + cos));

    Add(at + Sideways(in));
    if (isInner) {
      Add(at);  // Keeps the winding right where the pieces overlap.
    } else if (join == Stroke::Join::Round) {
      AddArc(at, Sideways(in), turn);
    }
    Add(at + Sideways(out));
  }

  void AddCap(Vec at, Vec direction) {
    const Vec side = Sideways(direction);
    const Vec end = stroke.cap == Stroke::Cap::Square ? at + direction * radius : at;
    Add(end + side);
    if (stroke.cap == Stroke::Cap::Round) AddArc(at, side, std::numbers::pi);
    Add(end - side);
  }

  /// Without its two ends.
  void AddArc(Vec centre, Vec from, double radians) {
    const int chords = ChordsForArc(radius, radians, tolerance);
    for (int i = 1; i < chords; ++i) {
      const double angle = radians * i / chords;
      Add(centre + from * std::cos(angle) + Vec(-from.y, from.x) * std::sin(angle));
    }
  }

  const Stroke& stroke;
  double radius, tolerance;
};

}  // namespace

std::vector<Polyline> OutlineStroke(const std::vector<Polyline>& lines, const Stroke& stroke, double tolerance) {
  StrokeTracer tracer(stroke, tolerance);
  for (const Polyline& line : lines) tracer.Trace(line);
  // The explicit move avoids a copy, since a member of a local isn't moved on return by itself.
  return std::move(tracer.polygons);
}

}  // namespace art
