/*
 * Tests and sweeps outlines by the signs of cross products. `Sweep` first settles shapes that
 * already overlap, then gathers contacts between corners and edges, keeps the nearest along the
 * direction and merges them into one. `Reach` serves both steps.
 */
#include "engine/physics/Outline.h"

namespace engine::Outline {
namespace {

constexpr float kTouching = 1e-5f;    ///< World units.
constexpr float kSameMoment = 1e-3f;  ///< Contacts this close in distance are parts of one.

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

template <class Visit>
void ForEachEdge(std::span<const Vec2> outline, Visit visit) {
  for (size_t i = 0; i < outline.size(); ++i) visit(outline[i], outline[(i + 1) % outline.size()]);
}

/// How many times `direction` leads from `origin` to the edge.
std::optional<float> Reach(Vec2 origin, Vec2 direction, Vec2 from, Vec2 to) {
  const float slant = Cross(direction, to - from);
  // Parallel edges, and those of no length, must not get to the division below.
  if (slant == 0) return std::nullopt;
  // Judged by the side that each end lies on, so that a ray through a corner cannot slip between its two edges.
  const float fromSide = Cross(direction, from - origin), toSide = Cross(direction, to - origin);
  if ((fromSide > 0 && toSide > 0) || (fromSide < 0 && toSide < 0)) return std::nullopt;
  // With origin (0, 0), direction (1, 0) and an edge from (2, -1) to (2, 1), slant is 2 and the
  // reach is 4 / 2 = 2.
  const float reach = Cross(from - origin, to - from) / slant;
  return reach >= 0 ? std::optional(reach) : std::nullopt;
}

Vec2 NearestOnEdges(std::span<const Vec2> outline, Vec2 point) {
  Vec2 nearest = outline.front();
  ForEachEdge(outline, [&](Vec2 from, Vec2 to) {
    const Vec2 candidate = from == to ? from : Lerp(from, to, Dot(point - from, to - from) / SqrLength(to - from));
    if (SqrLength(candidate - point) < SqrLength(nearest - point)) nearest = candidate;
  });
  return nearest;
}

bool Overlap(std::span<const Vec2> a, std::span<const Vec2> b) {
  bool edgesCross = false;
  ForEachEdge(a, [&](Vec2 start, Vec2 end) {
    // The direction is the whole edge, so a reach up to 1 lies on it; 2 stands for a miss.
    ForEachEdge(b, [&](Vec2 from, Vec2 to) { edgesCross |= Reach(start, end - start, from, to).value_or(2) <= 1; });
  });
  // One outline may lie wholly within the other; then one corner is enough to tell.
  return edgesCross || Contains(b, a.front()) || Contains(a, b.front());
}

/// Each corner of either outline against each edge of the other.
std::vector<Contact> AllContacts(std::span<const Vec2> moving, Vec2 direction, std::span<const Vec2> fixed) {
  std::vector<Contact> contacts;
  // The sign makes the normal point against the direction, whichever way round the outline runs.
  const auto facing = [&](Vec2 edge) { return Normalized(Vec2(-edge.y, edge.x)) * Sign(Cross(direction, edge)); };
  ForEachEdge(fixed, [&](Vec2 from, Vec2 to) {
    for (const Vec2& corner : moving) {
      const auto reach = Reach(corner, direction, from, to);
      if (reach) contacts.push_back({*reach, corner + direction * *reach, facing(to - from)});
    }
  });
  ForEachEdge(moving, [&](Vec2 from, Vec2 to) {
    for (const Vec2& corner : fixed) {
      // Seen from the fixed corner, the moving edge comes along the reversed direction, over the
      // same distance.
      const auto reach = Reach(corner, -direction, from, to);
      if (reach) contacts.push_back({*reach, corner, facing(to - from)});
    }
  });
  return contacts;
}

}  // namespace

bool Contains(std::span<const Vec2> outline, Vec2 point) {
  if (outline.empty()) return false;
  bool inside = false;
  ForEachEdge(outline, [&](Vec2 from, Vec2 to) {
    // An odd number of crossings to the point's right means inside. A corner level with the point
    // counts as below it, so an outline passing through that corner flips only once.
    if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0) == (to.y > from.y)) {
      inside = !inside;
    }
  });
  return inside || Distance(NearestOnEdges(outline, point), point) <= kTouching;
}

std::optional<Contact> Sweep(std::span<const Vec2> moving, Vec2 direction, std::span<const Vec2> fixed) {
  if (fixed.empty()) return std::nullopt;
  if (Overlap(moving, fixed)) {
    // Corners two apart in a box are opposite, so their middle is its centre; a ray's one corner
    // is averaged with itself.
    const Vec2 center = (moving.front() + moving[moving.size() / 2]) / 2.f;
    return Contact{0, Contains(fixed, center) ? center : NearestOnEdges(fixed, center), -direction};
  }

  std::vector<Contact> contacts = AllContacts(moving, direction, fixed);
  if (contacts.empty()) return std::nullopt;
  Contact first = std::ranges::min(contacts, {}, &Contact::distance);
  std::erase_if(contacts, [&](const Contact& contact) { return contact.distance > first.distance + kSameMoment; });
  // A box 2 wide landing flat on a wider floor touches at both lower corners, and the point
  // becomes the middle between them.
  const auto [left, right] =
      std::ranges::minmax(contacts, {}, [&](const Contact& c) { return Cross(direction, c.point); });
  // Between two separate peaks there is nothing to touch.
  const Vec2 middle = (left.point + right.point) / 2.f;
  if (Distance(NearestOnEdges(fixed, middle), middle) <= kSameMoment) first.point = middle;
  return first;
}

}  // namespace engine::Outline
