#pragma once

#include "engine/Engine.h"

/// Marks its node for the scene's layout; it does nothing itself.
class MapNavigationBarEntry : public Behaviour {};
