#pragma once

#include "homedesigner/exterior/AbstractBuilding.h"

/// A building that a district comes with.
class Building : public AbstractBuilding {
 public:
  bool StartsPrebuilt = false;  ///< It never gets the build-up animation.
};
