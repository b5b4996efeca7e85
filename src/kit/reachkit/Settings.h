#pragma once

#include "engine/Engine.h"

namespace Kelo::ReachKit {

/// The settings tile, which leads through the swipe gate to the settings page.
class Settings : public Behaviour {
 public:
  void TurnContentOn();
  void TurnContentOff();
};

}  // namespace Kelo::ReachKit
