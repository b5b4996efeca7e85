#pragma once

#include "objects/ComponentContainer.h"

/// An obstacle for `JumpDetector`s.
class CollisionAreaHolder : public ComponentContainer {
 public:
  static inline List<Ref<CollisionAreaHolder>> AllAreaHolders;  ///< The active ones.

  Ref<CollisionArea> Area;

  void OnActivate() override { AllAreaHolders.Add(this); }
  void OnDeactivate() override { AllAreaHolders.Remove(this); }
};
