#pragma once

#include "engine/Engine.h"

/// Builds a location from its saved state, before any other first frame. A scene that has one is saved.
class LoadVudizHandler : public Behaviour {
 protected:
  void OnFirstFrame() override;
};
