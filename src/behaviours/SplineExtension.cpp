/*
 * Ties add-ons to a spline and reads a curve by the position along a stretch of it.
 */
#include "behaviours/SplineExtension.h"

#include "engine/animation/Spline.h"

DESCRIBE(SplineExtension, Behaviour, spline);
DESCRIBE(SplineExtensionValueCurve, SplineExtension, valueCurve, startTime, endTime);

void SplineExtension::Init(Ref<Spline> path) {
  spline = path;
  if (!spline->Extensions.Contains(this)) spline->Extensions.Add(this);
}

float SplineExtensionValueCurve::Evaluate(float splineTime) const {
  // On a stretch from 2 to 4, a spline time of 3 gives 0.5.
  float u = InverseLerp(startTime, endTime, splineTime);
  if (spline && spline->Loop) u = std::fmod(u, 1.f);
  return valueCurve.Evaluate(u);
}
