#pragma once

#include "objects/ComponentContainer.h"

class CollisionArea;

/// A giant mouth whose teeth are brushed with giant toothbrushes. Its teeth and tongue are yet to come; for now it
/// keeps the brushes that will brush them.
class BigMouthPuzzle : public ComponentContainer {
 public:
  static inline List<Ref<CollisionArea>> brushes;

  /// Every brush adds its area at each of its activations.
  static void AddBrushArea(Ref<CollisionArea> brushArea) { brushes.Add(brushArea); }

  void OnActivate() override { brushes.Clear(); }
};
