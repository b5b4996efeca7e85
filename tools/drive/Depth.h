#pragma once

#include <string>

#include "engine/Engine.h"

namespace drive {

/// How far behind a camera's near plane a drawing must begin, in units, for rounding never to cut it.
inline constexpr float kNearPlaneClearance = 0.001f;

/// What a camera would cut away, one line for each: every drawing that an enabled camera draws, which begins at or
/// before the camera's near plane, or within `kNearPlaneClearance` of it, with its node's path and the world z where
/// its drawing begins; and every one that reaches the far plane or beyond, with the z where it ends. The main camera of
/// a place that scrolls is held to the whole place, wherever it may look, but for what is put away a screen or more
/// above or below its view; every other camera to what it sees.
List<std::string> ThingsOnNearPlane();

}  // namespace drive
