#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {
class Spline;
}

/// The base of add-ons that belong to a spline path.
class SplineExtension : public Behaviour {
 public:
  Ref<Spline> spline;

  /// Remembers the spline and registers with it.
  void Init(Ref<Spline> path);
  /// Called by the spline when it changes.
  virtual void RefreshFromSpline() {}
};

/// A value curve laid over a stretch of a spline path, read for the point where something is on the path.
class SplineExtensionValueCurve : public SplineExtension {
 public:
  AnimationCurve valueCurve{{0, 0}, {1, 0}};  ///< Over the stretch, 0 to 1.
  float startTime = 0;                        ///< Spline time where the stretch begins.
  float endTime = 1;

  /// Before the stretch reads its start, after it its end, or its start again on a closed path.
  float Evaluate(float splineTime) const;
};
