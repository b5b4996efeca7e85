/*
 * Answers ray and box queries by sliding corners along a direction, a ray being a shape of one
 * corner. Each query that takes a mask builds a `Cast`, which filters the active colliders by
 * layer, rejects those beside its path and leaves the exact contact to `Outline::Sweep`. Contacts
 * beyond the distance asked for are dropped.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Outline.h"

namespace engine::Physics {
namespace {

/// A ray or a box on its way.
class Cast {
 public:
  // `lane_` is worked out from `direction_`, so it must stay declared after it.
  Cast(std::vector<Vec2> corners, Vec2 direction, float distance)
      : corners_(std::move(corners)), direction_(Normalized(direction)), distance_(distance), lane_(Lane(corners_)) {}

  CastHit Against(Ref<Collider> collider) {
    collider->WorldOutline(outline_);
    const auto [left, right] = Lane(outline_);
    // An outline without corners has an inverted lane and is dropped here.
    if (left > lane_.second || right < lane_.first) return {};
    const auto contact = Outline::Sweep(corners_, direction_, outline_);
    if (!contact || contact->distance > distance_) return {};
    return {collider, contact->point, contact->normal, contact->distance};
  }

  List<CastHit> AgainstAll(LayerMask mask) {
    List<CastHit> hits;
    for (const auto collider : Collider::AllActive()) {
      if (!(mask >> (collider->node()->Layer() & 31) & 1)) continue;
      if (const CastHit hit = Against(collider)) hits.Add(hit);
    }
    hits.Sort([](const CastHit& a, const CastHit& b) { return a.distance < b.distance; });
    return hits;
  }

 private:
  /// How far to either side of the direction the corners reach. Most colliders are ruled out by this alone.
  std::pair<float, float> Lane(const std::vector<Vec2>& corners) const {
    std::pair lane(kInfinity, -kInfinity);
    for (const Vec2& corner : corners) {
      // With a unit direction this is a distance in world units: direction (1, 0) and corner (5,
      // 3) give 3.
      const float side = direction_.x * corner.y - direction_.y * corner.x;
      lane = {std::min(lane.first, side), std::max(lane.second, side)};
    }
    return lane;
  }

  std::vector<Vec2> corners_;
  Vec2 direction_;
  float distance_;
  std::pair<float, float> lane_;
  std::vector<Vec2> outline_;
};

}  // namespace

CastHit CastRay(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  const List<CastHit> hits = CastRayAll(origin, direction, distance, mask);
  return hits.Empty() ? CastHit() : hits.First();
}

List<CastHit> CastRayAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  return Cast({origin}, direction, distance).AgainstAll(mask);
}

CastHit CastRayAt(Ref<Collider> collider, Vec2 origin, Vec2 direction, float distance) {
  // `Against` does not ask whether the collider is on, so it is asked here.
  if (!collider || !collider->IsActiveAndEnabled()) return {};
  return Cast({origin}, direction, distance).Against(collider);
}

List<CastHit> CastBoxAll(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask) {
  const Vec2 axis(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad));
  const Vec2 across = axis * size.x / 2.f, up = Vec2(-axis.y, axis.x) * size.y / 2.f;
  // The corners go round in order, as `Sweep` takes those two apart for opposites when it seeks
  // the centre.
  return Cast({center - across - up, center + across - up, center + across + up, center - across + up}, direction,
              distance)
      .AgainstAll(mask);
}

}  // namespace engine::Physics
