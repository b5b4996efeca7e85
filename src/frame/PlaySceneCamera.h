#pragma once

#include "engine/Engine.h"

/// Gives a location's camera the depth range that objects are sorted within.
class PlaySceneCamera : public Behaviour {
 protected:
  void OnCreate() override;
};
