#pragma once

#include <optional>

#include "objects/ComponentContainer.h"

/// A waterfall that hides things behind it.
class WaterfallPuzzle : public ComponentContainer {
 public:
  struct HiddenEntitySaveData {
    std::optional<::IDcomponent> IDcomponent;
    int Index = 0;  ///< Its place among the hidden objects.
  };
};
