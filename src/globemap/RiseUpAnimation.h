#pragma once

#include "globemap/MapAnimation.h"

/// Raises its own object into place from below.
class RiseUpAnimation : public CurveAppearAnimation {
 public:
  static constexpr float SFX_TIME = 3.5f;  ///< Seconds before the end at which the skyline sounds.

  bool NoSFX = false;
  float RiseDistance = 10;

  void PrepareAnimation() override;
  void UpdateAnimation() override;
  void Randomize() override { RandomizeSpeed(0.5f, 1.2f); }

 private:
  Vec3 startPosition{0}, targetLocalPosition{0};
};
