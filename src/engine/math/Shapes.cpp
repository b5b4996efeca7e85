/*
 * Keeps boxes as a centre and half a size, and derives the corners whenever a test or a merge
 * needs them. A point is handled as a box of no size, so it shares the code for boxes.
 */
#include "engine/math/Shapes.h"

namespace engine {

Bounds Bounds::FromSize(Vec3 center, Vec3 size) { return {center, size * 0.5f}; }

Bounds Bounds::FromMinMax(Vec3 min, Vec3 max) {
  Vec3 extents = (max - min) * 0.5f;
  return {min + extents, extents};
}

Vec3 Bounds::Min() const { return center - extents; }
Vec3 Bounds::Max() const { return center + extents; }
Vec3 Bounds::Size() const { return extents * 2.f; }

bool Bounds::Contains(Vec3 point) const { return Intersects({point, Vec3(0)}); }

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Vec3 Bounds::ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, Min()), Max()); }

// Each column of the matrix is where one axis goes, and the absolute parts add up to the new half
// size. A quarter turn about z takes extents (2, 1, 0) to (1, 2, 0).
Bounds Bounds::Transformed(const Mat4& matrix) const {
  Vec3 reach(0);
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis]) * extents[axis]);
  return {Vec3(matrix * Vec4(center, 1)), reach};
}

void Bounds::Encapsulate(Vec3 point) { Encapsulate(Bounds{point, Vec3(0)}); }

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

// Half goes to the extents, as they count on both sides of the centre.
void Bounds::Expand(float amount) { extents += Vec3(amount / 2); }

}  // namespace engine
