#pragma once

#include "engine/Engine.h"

/// Holds the highest number among its location's shipped objects. Every location has one.
class UniqueIDcounter : public Behaviour {
 public:
  uint32_t currentUniqueID = 0;

  uint32_t CurrentCount() const { return currentUniqueID; }
  void Reset() { currentUniqueID = 0; }
  /// Counts on in the active scene, which is given a counter if it has none.
  static uint32_t GetNewUniqueID();
};
