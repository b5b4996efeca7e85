#pragma once

#include "engine/Engine.h"

/// Keeps its rectangle inside the screen's safe area, clear of notches and rounded corners.
class ScaleRectTransformToSafeArea : public Behaviour {
 public:
  /// The offsets that it gave its rectangle, lower left and upper right, in the canvas's units.
  Event<Vec2, Vec2> OnInsetsApplied;

 protected:
  void OnFirstFrame() override;
};
