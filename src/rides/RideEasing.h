#pragma once

#include <cmath>

#include "engine/Engine.h"

/// The decaying wobbles with which the rides start, stop and settle, for a progress from 0 to 1.
namespace RideEasing {

/// Starts at 1 and ends at 0, swinging past 0 on the way.
inline float Elastic(float progress) { return (1 - progress) * (1 - progress) * std::cos(3.5f * kPi * progress); }

/// Starts and ends at 0.
inline float CoElastic(float progress) { return (1 - progress) * (1 - progress) * std::sin(3 * kPi * progress); }

}  // namespace RideEasing
