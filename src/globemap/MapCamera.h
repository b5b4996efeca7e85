#pragma once

#include "engine/Engine.h"

/// The camera of the older app map.
class MapCamera : public Behaviour {
 public:
  /// The camera zooms onto the chosen location at its next start. The start screen's play button sets it.
  static inline bool ZoomOnNextStart = false;
};
