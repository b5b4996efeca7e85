#pragma once

#include "placement/CollisionDetector.h"

/// Where the cast of a falling object met something that may take it.
template <class T>
struct HitSurface {
  Ref<T> Target;
  Ref<engine::Collider> Collider;
  Vec2 Point;
};

/// The hits whose node carries a T, in the order in which the object meets them: the highest first, or the lowest
/// for a cast that went up. Of two at one height, the one nearer the camera comes first.
template <class T>
List<HitSurface<T>> HitsInOrder(const List<CollisionDetector::CollisionHit>& hits, bool goingUp) {
  List<HitSurface<T>> found;
  for (const auto& hit : hits) {
    if (Ref<T> target = hit.collisionCollider->template GetComponent<T>())
      found.Add({target, hit.collisionCollider, hit.collisionPoint});
  }
  found.Sort([goingUp](const HitSurface<T>& a, const HitSurface<T>& b) {
    if (a.Point.y != b.Point.y) return goingUp == (a.Point.y < b.Point.y);
    return a.Target->transform()->Position().z < b.Target->transform()->Position().z;
  });
  return found;
}
