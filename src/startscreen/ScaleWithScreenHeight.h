#pragma once

#include "engine/Engine.h"

/// Draws its rectangle, in a canvas held by the screen's width, at the size that a canvas held by the height gives it:
/// a button that stands among things held by the width, and is as large as the buttons held by the height at every
/// shape of the screen. It scales its node about its pivot, also when the window changes its size.
class ScaleWithScreenHeight : public Behaviour {
 public:
  /// The screen's height in the units of its rectangle.
  float ReferenceHeight = 768;

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void Apply();

  Vec2 appliedScreen_;
};
