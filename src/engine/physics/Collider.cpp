/*
 * Turns the local corners that each shape gives into world corners, and derives bounds and point
 * tests from those. Nothing is cached: both start afresh from `LocalOutline` and the node's
 * present pose. The activation hooks maintain one shared list, through which casts find their
 * colliders.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Outline.h"

namespace engine {

DESCRIBE(Collider, Component, Offset);
DESCRIBE(BoxCollider, Collider, Size);
DESCRIBE(PolygonCollider, Collider, Points);

namespace {
std::vector<Ref<Collider>> activeColliders;
}

void Collider::WorldOutline(std::vector<Vec2>& outline) const {
  LocalOutline(outline);
  const Node& place = *node();
  // The offset is added before the transform, so it turns with the node.
  for (Vec2& corner : outline) corner = XY(place.TransformPoint(WithZ(corner + Offset)));
}

Bounds Collider::WorldBounds() const {
  std::vector<Vec2> outline;
  WorldOutline(outline);
  const Vec3 position = node()->Position();
  // Without corners, the bounds shrink to the node's own position.
  Vec2 min = outline.empty() ? XY(position) : outline.front(), max = min;
  for (const Vec2& corner : outline) {
    min = glm::min(min, corner);
    max = glm::max(max, corner);
  }
  return Bounds::FromMinMax(WithZ(min, position.z), WithZ(max, position.z));
}

bool Collider::Contains(Vec2 worldPoint) const {
  if (!IsActiveAndEnabled()) return false;
  std::vector<Vec2> outline;
  WorldOutline(outline);
  return Outline::Contains(outline, worldPoint);
}

const std::vector<Ref<Collider>>& Collider::AllActive() { return activeColliders; }

void Collider::OnActivate() { activeColliders.push_back(this); }

// Erasing leaves the others in their order of activation.
void Collider::OnDeactivate() { std::erase(activeColliders, Ref(this)); }

void BoxCollider::LocalOutline(std::vector<Vec2>& outline) const {
  const Vec2 half = Size / 2.f;
  outline = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void PolygonCollider::LocalOutline(std::vector<Vec2>& outline) const {
  outline.assign(Points.data(), Points.data() + Points.Count());
}

}  // namespace engine
