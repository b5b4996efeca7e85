/*
 * Tests and measures an area that is a box, a circle or nothing, defined in the local space of its
 * node. Point tests bring the point into local space, while tests between two areas and the
 * measurements bring corners and centres into world space. `GetVudizPositions` supplies the four
 * world points on which the overlap tests and the extreme points rest. An unrotated box takes a
 * shortcut that reads the wanted corner directly. Most measurements use the node without checking
 * it, so the area must be attached to one.
 */
#include "placement/CollisionArea.h"

#include "engine/render/Camera.h"
#include "engine/window/Screen.h"

DESCRIBE(Rectangle, void, BlPos, Size);
DESCRIBE(Circle, void, Center, Radius);
DESCRIBE_ENUM(CollisionArea::AreaTestType, NONE, RADIUS, BOX);
DESCRIBE(CollisionArea, Behaviour, BoxTestRect, RadiusTestCircle, AreaName, TestType);

namespace {

/// The bottom, left, top and right edges of a box, as indices of its corners.
constexpr std::pair<int, int> kBoxEdges[] = {{0, 1}, {0, 2}, {3, 2}, {3, 1}};

Vec2 PlanePointToWorld(Ref<Node> node, Vec2 local) { return XY(node->TransformPoint(WithZ(local))); }

// A scale of zero in x or y flattens the area, and a point can't be brought back into its local
// space.
bool IsCollapsed(const Node& node) {
  Vec3 scale = node.WorldScale();
  return scale.x * scale.y == 0;
}

}  // namespace

// Only the centre is transformed. The radius is passed on as it is, without the node's scale.
Circle Circle::TransformToVudizSpace(Ref<Node> transform) const {
  return {PlanePointToWorld(transform, Center), Radius};
}

Vec2 CollisionArea::GetLocalSize() const {
  // A circle reports its diameter both ways, and an area of type `NONE` reports zero.
  if (TestType == AreaTestType::BOX) return BoxTestRect.Size;
  return Vec2(TestType == AreaTestType::RADIUS ? 2 * RadiusTestCircle.Radius : 0);
}

void CollisionArea::SetWidth(float width) {
  // A width of 6 gives a circle the radius 3. `SetHeight` sets that same radius, so for a circle
  // the later call wins.
  if (TestType == AreaTestType::BOX) BoxTestRect.Size.x = width;
  if (TestType == AreaTestType::RADIUS) RadiusTestCircle.Radius = width / 2;
}

void CollisionArea::SetHeight(float height) {
  if (TestType == AreaTestType::BOX) BoxTestRect.Size.y = height;
  if (TestType == AreaTestType::RADIUS) RadiusTestCircle.Radius = height / 2;
}

void CollisionArea::SetSize(float x, float y) {
  if (TestType == AreaTestType::BOX) BoxTestRect.Size = {x, y};
  if (TestType == AreaTestType::RADIUS) RadiusTestCircle.Radius = std::max(x, y);
}

Vec2 CollisionArea::GetTransformOffset() const {
  if (TestType == AreaTestType::BOX) return BoxTestRect.Center();
  return TestType == AreaTestType::RADIUS ? RadiusTestCircle.Center : Vec2(0);
}

void CollisionArea::CloneFrom(Ref<CollisionArea> other) {
  BoxTestRect = other->BoxTestRect;
  RadiusTestCircle = other->RadiusTestCircle;
  AreaName = other->AreaName;
  TestType = other->TestType;
}

bool CollisionArea::Contains(Vec3 point) const {
  const Node* owner = node().Get();
  if (!owner || IsCollapsed(*owner)) return false;
  // In local space the box is aligned to the axes, so a rotated or scaled node needs no special
  // case.
  Vec2 local = XY(owner->InverseTransformPoint(point));
  if (TestType == AreaTestType::BOX) return BoxTestRect.Contains(local);
  return TestType == AreaTestType::RADIUS && RadiusTestCircle.Contains(local);
}

// Any pair with a circle is reduced to `OverlapsCircle` on the other area, with the circle's
// centre in world space. Only two boxes need the corner and edge tests.
bool CollisionArea::Touches(Ref<CollisionArea> other) const {
  if (!node() || !other) return false;
  if (other->TestType == AreaTestType::RADIUS) {
    return OverlapsCircle(other->RadiusTestCircle.TransformToVudizSpace(other->node()));
  }
  if (other->TestType != AreaTestType::BOX) return false;
  if (TestType == AreaTestType::RADIUS) return other->OverlapsCircle(RadiusTestCircle.TransformToVudizSpace(node()));
  return TestType == AreaTestType::BOX && BoxTouchesBox(*other);
}

bool CollisionArea::BoxTouchesBox(const CollisionArea& other) const {
  const auto mine = GetVudizPositions();
  const auto theirs = other.GetVudizPositions();
  // Finds partial overlaps at a corner, and a box that lies wholly inside the other, where no
  // edges cross.
  for (int i = 0; i < 4; ++i) {
    if (other.Contains(mine[i]) || Contains(theirs[i])) return true;
  }
  // Two boxes laid across each other like a plus sign overlap with no corner inside either, so all
  // 16 pairs of edges are tried.
  for (auto [a, b] : kBoxEdges) {
    for (auto [c, d] : kBoxEdges) {
      if (LineSegmentIntersection(mine[a], mine[b], theirs[c], theirs[d])) return true;
    }
  }
  return false;
}

bool CollisionArea::OverlapsCircle(const Circle& circle) const {
  if (!node()) return false;
  if (TestType == AreaTestType::RADIUS) return RadiusTestCircle.TransformToVudizSpace(node()).Intersects(circle);
  if (TestType != AreaTestType::BOX) return false;
  // A small circle in the middle of a large box touches no edge, so its centre is tested first.
  if (Contains(circle.Center)) return true;
  const auto corners = GetVudizPositions();
  return std::ranges::any_of(kBoxEdges, [&](auto edge) {
    return LineSegmentCircleIntersection(corners[edge.first], corners[edge.second], circle.Center, circle.Radius);
  });
}

// Solves for the position of the crossing along each segment, `t` on the first and `u` on the
// second, and both must lie from 0 to 1. For (0,0)-(2,2) and (0,2)-(2,0), `d` is 8 and both come
// out as 0.5, so they cross. Parallel segments make `d` zero and count as not crossing, even when
// they lie on one line.
bool CollisionArea::LineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
  const Vec2 p = p2 - p1, q = q2 - q1;
  const float d = p.y * q.x - p.x * q.y;
  if (Approximately(d, 0)) return false;
  const float t = ((p1.x - q1.x) * q.y + (q1.y - p1.y) * q.x) / d;
  const float u = (p.y * (q1.x - p1.x) + p.x * (p1.y - q1.y)) / -d;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

bool CollisionArea::LineSegmentCircleIntersection(Vec2 p1, Vec2 p2, Vec2 center, float radius) {
  const Circle circle{center, radius};
  if (circle.Contains(p1) || circle.Contains(p2)) return true;
  const Vec2 along = Normalized(p1 - p2);
  // The ends lie on different sides when the centre's nearest point on the line falls between
  // them. Only then does the distance to the line decide. From (-3,1) to (3,1) with the centre at
  // (0,0) and radius 2, the sides differ and the distance is 1, so they touch.
  const bool endsOnSameSide = (Dot(along, p1 - center) > 0) == (Dot(along, p2 - center) > 0);
  return !endsOnSameSide && std::abs(Dot(Vec2(along.y, -along.x), center - p1)) <= radius;
}

std::array<Vec2, 4> CollisionArea::GetVudizPositions() const {
  std::array<Vec2, 4> points{};
  if (!node()) return points;
  if (TestType == AreaTestType::BOX) {
    // `kBoxEdges` relies on this order: bottom left, bottom right, top left, top right.
    points = {BoxTestRect.BottomLeftPosition(), BoxTestRect.BottomRightPosition(), BoxTestRect.TopLeftPosition(),
              BoxTestRect.TopRightPosition()};
  } else if (TestType == AreaTestType::RADIUS) {
    const auto [center, r] = RadiusTestCircle;
    // The circle's left, right, top and bottom points. These don't follow the order of a box's
    // corners, so `kBoxEdges` doesn't apply to them.
    points = {center + Vec2(-r, 0), center + Vec2(r, 0), center + Vec2(0, r), center + Vec2(0, -r)};
  } else {
    return points;
  }
  for (Vec2& point : points) point = PlanePointToWorld(node(), point);
  return points;
}

// `w` is the cosine of half the angle, so this allows a turn of about 0.16 degrees.
bool CollisionArea::IsUnrotated() const { return node()->Rotation().w > 0.999999f; }

// Cancels the mirroring that the transform is about to apply: under a local scale of -1, an x of 2
// becomes -2 here and ends up positive again. Only the node's own scale is looked at, not that of
// its parents.
Vec2 CollisionArea::GetNegativeScaleCheckedPoint(Vec2 local) const {
  const Vec3 scale = node()->LocalScale();
  return {local.x * Sign(scale.x), local.y * Sign(scale.y)};
}

Vec2 CollisionArea::UnmirroredWorldPoint(Vec2 local) const {
  return PlanePointToWorld(node(), GetNegativeScaleCheckedPoint(local));
}

Vec2 CollisionArea::GetRightmostVudizPoint() const {
  // The right edge of an unrotated box has the same x all along, and the bottom corner stands for
  // it. `GetTopVudizPoint` likewise gives the left corner, and the corner getters below depend on
  // these choices.
  if (IsUnrotatedBox()) return UnmirroredWorldPoint(BoxTestRect.BottomRightPosition());
  return std::ranges::max(GetVudizPositions(), {}, &Vec2::x);
}

Vec2 CollisionArea::GetLeftmostVudizPoint() const {
  if (IsUnrotatedBox()) return UnmirroredWorldPoint(BoxTestRect.BottomLeftPosition());
  return std::ranges::min(GetVudizPositions(), {}, &Vec2::x);
}

Vec2 CollisionArea::GetTopVudizPoint() const {
  if (IsUnrotatedBox()) return UnmirroredWorldPoint(BoxTestRect.TopLeftPosition());
  return std::ranges::max(GetVudizPositions(), {}, &Vec2::y);
}

Vec2 CollisionArea::GetBottomVudizPoint() const {
  if (IsUnrotatedBox()) return UnmirroredWorldPoint(BoxTestRect.BottomLeftPosition());
  return std::ranges::min(GetVudizPositions(), {}, &Vec2::y);
}

Vec2 CollisionArea::GetTopRightVudizPoint() const {
  if (IsUnrotatedBox()) return UnmirroredWorldPoint(BoxTestRect.TopRightPosition());
  // For a rotated box this joins the x of one corner with the y of another. The result is a corner
  // of the upright box around the area and may lie outside the area itself.
  return {GetRightmostVudizPoint().x, GetTopVudizPoint().y};
}

Vec2 CollisionArea::GetTopLeftVudizPoint() const {
  // For an unrotated box the top point already is the top left corner.
  if (IsUnrotatedBox()) return GetTopVudizPoint();
  return {GetLeftmostVudizPoint().x, GetTopVudizPoint().y};
}

Vec2 CollisionArea::GetBottomRightVudizPoint() const {
  if (IsUnrotatedBox()) return GetRightmostVudizPoint();
  return {GetRightmostVudizPoint().x, GetBottomVudizPoint().y};
}

Vec2 CollisionArea::GetBottomLeftVudizPoint() const {
  if (IsUnrotatedBox()) return GetLeftmostVudizPoint();
  return {GetLeftmostVudizPoint().x, GetBottomVudizPoint().y};
}

Vec2 CollisionArea::GetTopCenterVudizPoint() const {
  const Vec2 topRight = GetTopRightVudizPoint();
  return {(GetBottomLeftVudizPoint().x + topRight.x) / 2, topRight.y};
}

Vec2 CollisionArea::GetBottomCenterVudizPoint() const {
  const Vec2 bottomLeft = GetBottomLeftVudizPoint();
  return {(bottomLeft.x + GetTopRightVudizPoint().x) / 2, bottomLeft.y};
}

Vec2 CollisionArea::GetVudizCenter() const { return PlanePointToWorld(node(), GetTransformOffset()); }

Vec2 CollisionArea::GetOffsetToBottom() const { return GetBottomVudizPoint() - XY(node()->Position()); }

float CollisionArea::GetVudizWidth() const {
  // Without rotation, size times scale is enough: a circle of radius 2 under a scale of 1.5 is 6
  // wide. The absolute value keeps a mirrored node from giving a negative width.
  if (IsUnrotated()) return GetWidth() * std::abs(node()->WorldScale().x);
  return std::abs(GetRightmostVudizPoint().x - GetLeftmostVudizPoint().x);
}

float CollisionArea::GetVudizHeight() const {
  if (IsUnrotated()) return GetHeight() * std::abs(node()->WorldScale().y);
  return std::abs(GetTopVudizPoint().y - GetBottomVudizPoint().y);
}

Bounds CollisionArea::GetBounds() const {
  // Starts as a point at one corner and grows to the opposite one. Starting from the origin would
  // draw the origin into the bounds.
  Bounds bounds{WithZ(GetBottomLeftVudizPoint()), Vec3(0)};
  bounds.Encapsulate(WithZ(GetTopRightVudizPoint()));
  return bounds;
}

void CollisionArea::SetSizeToBounds(const Bounds& bounds) {
  // The size is divided by the world scale to make it local: 6 units under a scale of 2 are stored
  // as 3. The scale must not be zero. `TestType` stays as it is, so the new box counts only in an
  // area of type `BOX`.
  BoxTestRect = {XY(node()->InverseTransformPoint(bounds.Min())), XY(bounds.Size()) / XY(node()->WorldScale())};
}

float CollisionArea::GetScreenWidth(Ref<Camera> camera) const {
  const Vec4 projected = camera->Projection() * Vec4(GetVudizWidth() * camera->WorldToCamera()[0][0], 0, 0, 1);
  return projected.x / -projected.z * Screen::Size().x / 2;
}

float CollisionArea::GetScreenHeight(Ref<Camera> camera) const {
  const Vec4 projected = camera->Projection() * Vec4(0, GetVudizHeight() * camera->WorldToCamera()[1][1], 0, 1);
  return projected.y / -projected.z * Screen::Size().y / 2;
}

float CollisionArea::LowestYInSet(const List<Ref<CollisionArea>>& areas) {
  // An empty list has no lowest point, and without this check the result would be the starting
  // value.
  if (areas.Empty()) throw Fault("No areas in set!");
  float lowest = kInfinity;
  for (Ref<CollisionArea> area : areas) lowest = std::min(lowest, area->GetBottomVudizPoint().y);
  return lowest;
}
