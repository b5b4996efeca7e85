/*
 * Names horizontal sides, mirrors them and tests whether one is included in a choice of sides.
 */
#pragma once

enum class DirectionX { None, Left, Right, Both };

/// Exchanges left and right when `flipped`.
constexpr DirectionX FlippedIf(bool flipped, DirectionX side) {
  if (!flipped) return side;
  // `None` and `Both` are symmetric and stay as they are.
  return side == DirectionX::Left ? DirectionX::Right : side == DirectionX::Right ? DirectionX::Left : side;
}

constexpr bool IncludesSide(DirectionX sides, DirectionX side) { return sides == side || sides == DirectionX::Both; }
