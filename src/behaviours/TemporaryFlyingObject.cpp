// Partly built: the bodies that throw are not written yet, and until then some fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "behaviours/TemporaryFlyingObject.h"

auto TemporaryFlyingObject::ArcCopyToTrash(Ref<Node> /*copy*/, Ref<Node> /*goal*/, float /*flyTime*/,
                                           float /*heightOffset*/, ThingToDo /*thingToDoNext*/, bool /*zeroZ*/)
    -> void {
  NotBuiltYet("TemporaryFlyingObject::ArcCopyToTrash");
}
auto TemporaryFlyingObject::CubicCopyToTrash(Ref<Node> /*copy*/, Ref<Node> /*goal*/, float /*flyTime*/,
                                             ThingToDo /*thingToDoNext*/) -> void {
  NotBuiltYet("TemporaryFlyingObject::CubicCopyToTrash");
}
auto TemporaryFlyingObject::MakeCopy(Ref<Node> /*copy*/, Ref<Node> /*goal*/, bool /*zeroZ*/)
    -> Ref<TemporaryFlyingObject> {
  NotBuiltYet("TemporaryFlyingObject::MakeCopy");
}
auto TemporaryFlyingObject::ArcThenDelete(Ref<Node> /*goal*/, float /*flyTime*/, float /*heightOffset*/) -> Routine {
  NotBuiltYet("TemporaryFlyingObject::ArcThenDelete");
}
auto TemporaryFlyingObject::CubicThenDelete(Ref<Node> /*goal*/, float /*flyTime*/, ThingToDo /*thingToDoNext*/)
    -> Routine {
  NotBuiltYet("TemporaryFlyingObject::CubicThenDelete");
}
auto TemporaryFlyingObject::Shrink(Vec3 /*startSize*/, float /*progress*/) -> void {
  NotBuiltYet("TemporaryFlyingObject::Shrink");
}

// Quadratic curves, which falling and thrown things follow.

Vec3 TemporaryFlyingObject::BezierPos(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t) {
  return (1 - t) * (1 - t) * startPos + 2 * t * (1 - t) * controlPos + t * t * endPos;
}

float TemporaryFlyingObject::BezierSingle(float start, float control, float end, float t) {
  return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
}

float TemporaryFlyingObject::ApproxBezierLength(Vec3 startPos, Vec3 controlPos, Vec3 endPos, int segments) {
  if (segments < 1) return 0;
  float length = 0, t = 0;
  Vec3 previous = BezierPos(startPos, controlPos, endPos, 0);
  for (int i = 0; i < segments; ++i) {
    t += 1.f / static_cast<float>(segments);
    const Vec3 point = BezierPos(startPos, controlPos, endPos, t);
    length += Distance(previous, point);
    previous = point;
  }
  return length;
}
