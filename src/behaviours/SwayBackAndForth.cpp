/*
 * Each late tick reads the curve at a clock that bounces between 0 and the last key's time, or at
 * 0 when that time isn't positive.
 */
#include "behaviours/SwayBackAndForth.h"

DESCRIBE(SwayBackAndForth, Behaviour, swayCurve, timeOffset);

void SwayBackAndForth::LateTick() {
  const auto& keys = swayCurve.Keys();
  float length = keys.Empty() ? 0 : keys.Last().Time;
  float t = length > 0 ? PingPong(Time::Now() + timeOffset, length) : 0;
  transform()->SetLocalEulerAngles({0, 0, swayCurve.Evaluate(t)});
}
