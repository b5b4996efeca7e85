#pragma once

#include "engine/Engine.h"

/// A look-alike of something that was thrown away. It flies to its goal, shrinking, and is gone.
class TemporaryFlyingObject : public Behaviour {
 public:
  using ThingToDo = Action<>;

  // Times are in seconds. The original is left as it is.

  /// With `zeroZ`, it flies at the goal's depth. Unlike the straight flight, it never calls back.
  static void ArcCopyToTrash(Ref<Node> copy, Ref<Node> goal, float flyTime, float heightOffset = 2,
                             ThingToDo thingToDoNext = {}, bool zeroZ = false);
  static void CubicCopyToTrash(Ref<Node> copy, Ref<Node> goal, float flyTime, ThingToDo thingToDoNext = {});
  static Ref<TemporaryFlyingObject> MakeCopy(Ref<Node> copy, Ref<Node> goal, bool zeroZ = false);

  // Quadratic curves. `t` is not clamped.
  static Vec3 BezierPos(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t);
  static float BezierSingle(float start, float control, float end, float t);
  static float ApproxBezierLength(Vec3 startPos, Vec3 controlPos, Vec3 endPos, int segments);

 protected:
  void OnDestroyed() override;

 private:
  Routine ArcThenDelete(Ref<Node> goal, float flyTime, float heightOffset);
  Routine CubicThenDelete(Ref<Node> goal, float flyTime, ThingToDo thingToDoNext);
  void Shrink(Vec3 startSize, float progress);
};
