#pragma once

#include <string>

#include "engine/Engine.h"

/// Puts the renderer on its node into a named sorting layer and order.
class SetSortingLayer : public Behaviour {
 public:
  std::string sortingLayerName;  ///< "Background", "Default", "Foreground" or "Interface".
  int sortingOrder = 0;

 protected:
  void OnFirstFrame() override;
};
