// Not built yet: every body below throws. Until then its fields are unused.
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
auto TemporaryFlyingObject::BezierPos(Vec3 /*startPos*/, Vec3 /*controlPos*/, Vec3 /*endPos*/, float /*t*/) -> Vec3 {
  NotBuiltYet("TemporaryFlyingObject::BezierPos");
}
auto TemporaryFlyingObject::BezierSingle(float /*start*/, float /*control*/, float /*end*/, float /*t*/) -> float {
  NotBuiltYet("TemporaryFlyingObject::BezierSingle");
}
auto TemporaryFlyingObject::ApproxBezierLength(Vec3 /*startPos*/, Vec3 /*controlPos*/, Vec3 /*endPos*/,
                                               int /*segments*/) -> float {
  NotBuiltYet("TemporaryFlyingObject::ApproxBezierLength");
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
