#pragma once

#include "engine/animation/AnimationCurve.h"

/// Tilts its node by a curve of degrees, played forwards and backwards for ever.
class SwayBackAndForth : public Behaviour {
 public:
  AnimationCurve swayCurve;  ///< Degrees over seconds.
  float timeOffset = 0;      ///< Seconds.

 private:
  void LateTick() override;
};
