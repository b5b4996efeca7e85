#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

/// How a map object pops into place: its width and height over seconds.
class BasicAppearSettings : public Asset {
 public:
  AnimationCurve XScaleCurve{{0, 0}, {0.4f, 1}};
  AnimationCurve YScaleCurve{{0, 0}, {0.4f, 1}};

  /// Seconds, of the longer curve.
  float Duration() const { return std::max(XScaleCurve.EndTime(), YScaleCurve.EndTime()); }
};
