#pragma once

#include "engine/Engine.h"

/// The button that leaves a location.
class BackButton : public Behaviour {
 public:
  /// Raised right after `BackButtonPressed`, before the location is saved.
  static inline Event<> StaticBackButtonPressed;

  Event<> BackButtonPressed;
};
