#pragma once

#include "engine/Engine.h"

class LocationAnimationSettings;

/// Marks a building that stands for a location, and so can be built up before the child's eyes.
class MapLocation : public Behaviour {
 public:
  Ref<LocationAnimationSettings> AppearSettings;  ///< The sequencer's own when empty.
};
