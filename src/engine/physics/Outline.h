#pragma once

#include <optional>
#include <span>

#include "engine/math/Math.h"

/// The geometry of closed outlines, given by their corners in either direction.
namespace engine::Outline {

struct Contact {
  float distance;
  Vec2 point;
  Vec2 normal;
};

/// Edges count as inside.
bool Contains(std::span<const Vec2> outline, Vec2 point);

/// Where `moving` (one corner for a ray, four for a box) first touches `fixed` as it slides along a unit direction.
std::optional<Contact> Sweep(std::span<const Vec2> moving, Vec2 direction, std::span<const Vec2> fixed);

}  // namespace engine::Outline
