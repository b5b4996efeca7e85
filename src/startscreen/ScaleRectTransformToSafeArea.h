#pragma once

#include "engine/Engine.h"

/// Keeps its rectangle inside the screen's safe area, clear of notches and rounded corners, also when the window
/// changes its size.
class ScaleRectTransformToSafeArea : public Behaviour {
 public:
  /// The offsets that it gave its rectangle, lower left and upper right, in the canvas's units.
  Event<Vec2, Vec2> OnInsetsApplied;

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void ApplyInsets();

  Vec2 appliedScreen_;
  Rect appliedSafeArea_;
};
