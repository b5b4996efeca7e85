#pragma once

#include "engine/Engine.h"

/// A place in a district for one building or placeholder tile.
class MapLocationSlot : public Behaviour {
 public:
  Ref<Node> OverrideLocationPivot;  ///< The point that the buildings placed here bend about, when set.

  /// Makes the object a child of the slot, at its origin.
  void Place(Ref<Node> building);
};
