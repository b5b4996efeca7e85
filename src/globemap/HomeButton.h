#pragma once

#include "engine/Engine.h"

/// Takes the child back to the start screen.
class HomeButton : public Behaviour {
 public:
  Action<> ActionDelegate;  ///< Called as the start screen is asked for.
};
