#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Node.h"

namespace engine {

/// A shape that rays and boxes can be cast against (see `Physics`), while it is active and enabled. It lies on its
/// node's layer, and follows its node and its fields at once. Depth plays no part.
class Collider : public Component {
 public:
  Vec2 Offset;  ///< Of the shape from the node, in local units.

  /// The corners in world units, in order around the shape.
  void WorldOutline(std::vector<Vec2>& outline) const;
  /// Flat, at the node's z.
  Bounds WorldBounds() const;
  /// Edges count as inside. Never true while the collider is off.
  bool Contains(Vec2 worldPoint) const;

  /// Those that are active and enabled, in the order in which they became so.
  static const std::vector<Ref<Collider>>& AllActive();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  /// Without the offset.
  virtual void LocalOutline(std::vector<Vec2>& outline) const = 0;
};

/// A rectangle centred on the offset.
class BoxCollider : public Collider {
 public:
  Vec2 Size{1, 1};

 protected:
  void LocalOutline(std::vector<Vec2>& outline) const override;
};

/// Any outline that does not cross itself.
class PolygonCollider : public Collider {
 public:
  List<Vec2> Points;

 protected:
  void LocalOutline(std::vector<Vec2>& outline) const override;
};

}  // namespace engine
