#pragma once

#include "globemap/MapAnimation.h"

/// Pops its own object up from nothing.
class PoofAppearAnimation : public CurveAppearAnimation {
 public:
  bool isBig = false;

  void PrepareAnimation() override;
  void UpdateAnimation() override;
  void Randomize() override { RandomizeSpeed(0.7f, 1.2f); }
};
