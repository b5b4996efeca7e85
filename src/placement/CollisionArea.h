#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"

namespace engine {
class Camera;
}

/// A box whose edges count as inside.
struct Rectangle {
  Vec2 BlPos;  ///< The bottom-left corner.
  Vec2 Size;

  Vec2 BottomLeftPosition() const { return BlPos; }
  Vec2 BottomRightPosition() const { return {BlPos.x + Size.x, BlPos.y}; }
  Vec2 TopLeftPosition() const { return {BlPos.x, BlPos.y + Size.y}; }
  Vec2 TopRightPosition() const { return BlPos + Size; }
  Vec2 Center() const { return BlPos + Size * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= BlPos.x && p.x <= BlPos.x + Size.x && p.y >= BlPos.y && p.y <= BlPos.y + Size.y;
  }
};

/// A circle whose rim counts as inside.
struct Circle {
  Vec2 Center;
  float Radius = 0;

  float GetDistSqr(Vec2 point) const { return SqrLength(point - Center); }
  bool Contains(Vec2 point) const { return GetDistSqr(point) <= Radius * Radius; }
  bool Intersects(const Circle& other) const { return Circle{Center, Radius + other.Radius}.Contains(other.Center); }
  /// Moves the centre only: scale never changes the radius.
  Circle TransformToVudizSpace(Ref<Node> transform) const;
};

/// A named box or circle in its node's local space. Touches, depth, landing and containment are all tested with these.
///
/// Queries take and give points of the world's XY plane, unless their name says "local".
class CollisionArea : public Behaviour {
 public:
  enum class AreaTestType { NONE, RADIUS, BOX };

  Rectangle BoxTestRect{{-0.5f, -0.5f}, {1, 1}};
  Circle RadiusTestCircle{{0, 0}, 0.5f};
  std::string AreaName = "CollisionArea";  ///< Its role, where a node has several.
  AreaTestType TestType = AreaTestType::BOX;

  // Local measures.

  float GetWidth() const { return GetLocalSize().x; }
  float GetHeight() const { return GetLocalSize().y; }
  Vec2 GetLocalSize() const;
  void SetWidth(float width);
  void SetHeight(float height);
  /// A circle takes the larger of the two as its radius.
  void SetSize(float x, float y);
  Vec2 GetLocalBottomLeft() const { return BoxTestRect.BottomLeftPosition(); }
  Vec2 GetLocalTopRight() const { return BoxTestRect.TopRightPosition(); }
  Vec2 GetLocalTopLeft() const { return BoxTestRect.TopLeftPosition(); }
  /// The shape's local centre.
  Vec2 GetTransformOffset() const;
  void CloneFrom(Ref<CollisionArea> other);

  // Tests. A destroyed area fails them all.

  bool Contains(Vec3 point) const;
  bool Contains(Vec2 point) const { return Contains(WithZ(point)); }
  bool Touches(Ref<CollisionArea> other) const;
  bool OverlapsCircle(const Circle& circle) const;
  /// Parallel segments never intersect.
  static bool LineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2);
  static bool LineSegmentCircleIntersection(Vec2 p1, Vec2 p2, Vec2 center, float radius);

  // World geometry. An unrotated box on a mirrored node reports its points as if the node were not mirrored.

  /// A box's bottom-left, bottom-right, top-left and top-right corners; a circle's left, right, top and bottom.
  std::array<Vec2, 4> GetVudizPositions() const;
  Vec2 GetNegativeScaleCheckedPoint(Vec2 local) const;
  Vec2 GetRightmostVudizPoint() const;
  Vec2 GetLeftmostVudizPoint() const;
  Vec2 GetTopVudizPoint() const;
  Vec2 GetBottomVudizPoint() const;
  Vec2 GetTopRightVudizPoint() const;
  Vec2 GetTopLeftVudizPoint() const;
  Vec2 GetBottomRightVudizPoint() const;
  Vec2 GetBottomLeftVudizPoint() const;
  Vec2 GetTopCenterVudizPoint() const;
  Vec2 GetBottomCenterVudizPoint() const;
  Vec2 GetVudizCenter() const;
  /// From the node's position to the bottom point.
  Vec2 GetOffsetToBottom() const;
  float GetVudizWidth() const;
  float GetVudizHeight() const;
  Vec2 GetVudizSize() const { return {GetVudizWidth(), GetVudizHeight()}; }
  Bounds GetBounds() const;
  /// Sets the box, whatever the test type.
  void SetSizeToBounds(const Bounds& bounds);
  /// In pixels.
  float GetScreenWidth(Ref<Camera> camera) const;
  float GetScreenHeight(Ref<Camera> camera) const;

  /// The lowest of the areas' bottoms. Throws when there are none.
  static float LowestYInSet(const List<Ref<CollisionArea>>& areas);

 private:
  bool IsUnrotated() const;
  bool IsUnrotatedBox() const { return TestType == AreaTestType::BOX && IsUnrotated(); }
  Vec2 UnmirroredWorldPoint(Vec2 local) const;
  bool BoxTouchesBox(const CollisionArea& other) const;
};

using AreaTestType = CollisionArea::AreaTestType;

/// Something that has one of several areas in use.
class IGetActiveCollisionArea {
 public:
  virtual ~IGetActiveCollisionArea() = default;
  virtual Ref<CollisionArea> GetActiveArea() const = 0;
};
