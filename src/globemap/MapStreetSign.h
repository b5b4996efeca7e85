#pragma once

#include "engine/Engine.h"

/// Marks its node for the scene's layout; it does nothing itself.
class MapStreetSign : public Behaviour {};
