/*
 * Maps progress from 0 to 1 onto eased progress, leaving both ends in place.
 */
#pragma once

#include <cmath>

namespace Kelo::Utils::EasingFuncs {

constexpr float EaseOutQuad(float t) { return 1 - (t - 1) * (t - 1); }
constexpr float EaseOutCubic(float t) { return (t - 1) * (t - 1) * (t - 1) + 1; }
// Needs t from 0 to 2, where the root's argument is not negative.
inline float EaseOutCirc(float t) { return std::sqrt(EaseOutQuad(t)); }
// The halves meet at t = 0.5, where both give 0.5.
constexpr float EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1; }

}  // namespace Kelo::Utils::EasingFuncs
