#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Where a cast met a collider. Tests false when it met none.
struct CastHit {
  Ref<Collider> collider;
  Vec2 point;          ///< On the collider. Where two edges meet flat, the middle of what they share.
  Vec2 normal;         ///< Of the collider's edge, facing the cast.
  float distance = 0;  ///< How far the ray or box travelled. 0 when it started inside.

  explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Queries against the active colliders, in world units. Directions need not be normalised.
namespace Physics {

inline constexpr Vec2 kGravity{0, -9.81f};
/// Queries leave this layer out unless their mask names it.
inline constexpr int kIgnoredLayer = 2;
inline constexpr LayerMask kDefaultMask = kAllLayers & ~(1u << kIgnoredLayer);

/// The nearest hit. A ray that starts inside a collider hits it at its origin.
CastHit CastRay(Vec2 origin, Vec2 direction, float distance = kInfinity, LayerMask mask = kDefaultMask);
/// One hit for each collider, nearest first.
List<CastHit> CastRayAll(Vec2 origin, Vec2 direction, float distance = kInfinity, LayerMask mask = kDefaultMask);
/// Against one collider, whatever its layer.
CastHit CastRayAt(Ref<Collider> collider, Vec2 origin, Vec2 direction, float distance = kInfinity);

/// Slides a box, turned by `angle` degrees, from `center`. One hit for each collider, nearest first. A box that
/// starts overlapping a collider hits it at the collider's point nearest to `center`.
List<CastHit> CastBoxAll(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance = kInfinity,
                         LayerMask mask = kDefaultMask);

}  // namespace Physics
}  // namespace engine
