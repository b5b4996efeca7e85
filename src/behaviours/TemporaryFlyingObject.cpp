/*
 * Makes a visual copy of a node, flies it to a goal and destroys it there. The two static entry
 * points build the copy through MakeCopy, which parents it to the goal, and then start the flight
 * routine on the copy itself. Both routines read the goal's position anew on every pass, so the
 * flight bends after a goal that moves. Destroying the node at the end leads to OnDestroyed, which
 * also destroys the mesh and materials the copy was drawn with.
 */
#include "behaviours/TemporaryFlyingObject.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "frame/CSTransform.h"
#include "objects/VimoExtensions.h"

DESCRIBE(TemporaryFlyingObject, Behaviour);

constexpr float kEndScale = 0.1f;  // Of the start scale.

namespace {

/// Slow at first and fast at the end, from 0 to 1 over `duration`.
float EaseInCubic(float elapsed, float duration) {
  // Halfway through the duration this gives 0.5 cubed, or 0.125. The duration must not be 0; the
  // flight loops ensure this by not running at all for such a time.
  double t = double{elapsed} / duration;
  return static_cast<float>(t * t * t);
}

}  // namespace

void TemporaryFlyingObject::ArcCopyToTrash(Ref<Node> copy, Ref<Node> goal, float flyTime, float heightOffset,
                                           ThingToDo /*thingToDoNext*/, bool zeroZ) {
  Ref<TemporaryFlyingObject> flying = MakeCopy(copy, goal, zeroZ);
  flying->StartRoutine(flying->ArcThenDelete(goal, flyTime, heightOffset));
}

void TemporaryFlyingObject::CubicCopyToTrash(Ref<Node> copy, Ref<Node> goal, float flyTime, ThingToDo thingToDoNext) {
  Ref<TemporaryFlyingObject> flying = MakeCopy(copy, goal);
  flying->StartRoutine(flying->CubicThenDelete(goal, flyTime, thingToDoNext));
}

Ref<TemporaryFlyingObject> TemporaryFlyingObject::MakeCopy(Ref<Node> copy, Ref<Node> goal, bool zeroZ) {
  Ref<Node> look = Node::Create("tempcopy");
  look->SetPosition(copy->Position());
  VimoExtensions::MakeVisualCopy(look, copy);
  look->SetParent(goal, Keep::WorldPose);
  // This has to follow SetParent: the local z is then measured from the goal, so 0 means the
  // goal's depth.
  if (zeroZ) CSTransform::SetLocalZ(look, 0);
  return look->AddComponent<TemporaryFlyingObject>();
}

Vec3 TemporaryFlyingObject::BezierPos(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t) {
  float u = 1 - t;
  // The three weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so the curve passes
  // halfway between the control point and the middle of the ends.
  return u * u * startPos + 2 * t * u * controlPos + t * t * endPos;
}

float TemporaryFlyingObject::BezierSingle(float start, float control, float end, float t) {
  float u = 1 - t;
  return u * u * start + 2 * t * u * control + t * t * end;
}

float TemporaryFlyingObject::ApproxBezierLength(Vec3 startPos, Vec3 controlPos, Vec3 endPos, int segments) {
  if (segments < 1) return 0;
  float length = 0, t = 0;
  Vec3 previous = BezierPos(startPos, controlPos, endPos, t);
  for (int i = 0; i < segments; ++i) {
    t += 1.f / segments;
    // Adds up straight chords between evenly spaced values of t, so more segments follow the curve
    // more closely. Four segments sample it at 0.25, 0.5, 0.75 and 1.
    Vec3 point = BezierPos(startPos, controlPos, endPos, t);
    length += Distance(previous, point);
    previous = point;
  }
  return length;
}

void TemporaryFlyingObject::OnDestroyed() {
  if (Ref<MeshRenderer> mesh = GetComponent<MeshRenderer>()) Destroy(mesh->SharedMesh);
  if (Ref<Renderer> renderer = GetComponent<Renderer>()) {
    for (Ref<Material> material : renderer->Materials) Destroy(material);
  }
}

// Rises to about half of `heightOffset` above the straight way, and keeps its own depth.
Routine TemporaryFlyingObject::ArcThenDelete(Ref<Node> goal, float flyTime, float heightOffset) {
  Vec3 startPos = transform()->Position();
  Vec3 controlPos = (startPos + goal->Position()) * 0.5f;
  controlPos.y += heightOffset;
  Vec3 startSize = transform()->LocalScale();
  for (float lerpTime = 0; lerpTime < flyTime; co_await NextFrame()) {
    // Clamping makes the last pass land exactly on the end of the curve, and that pose stays for a
    // frame before the node is destroyed. A flyTime of 0 skips the flight.
    lerpTime = std::min(lerpTime + Time::Delta(), flyTime);
    Vec3 point = BezierPos(startPos, controlPos, goal->Position(), lerpTime / flyTime);
    CSTransform::SetXAndY(transform(), point.x, point.y);
    Shrink(startSize, EaseInCubic(lerpTime, flyTime));
  }
  Destroy(node());
}

Routine TemporaryFlyingObject::CubicThenDelete(Ref<Node> goal, float flyTime, ThingToDo thingToDoNext) {
  Vec3 startPos = transform()->Position();
  Vec3 startSize = transform()->LocalScale();
  for (float lerpTime = 0; lerpTime < flyTime; co_await NextFrame()) {
    lerpTime = std::min(lerpTime + Time::Delta(), flyTime);
    float eased = EaseInCubic(lerpTime, flyTime);
    Shrink(startSize, eased);
    // Position and size share the eased progress here, whereas the arc moves by plain time and
    // eases only its size.
    transform()->SetPosition(Lerp(startPos, goal->Position(), eased));
  }
  Destroy(node());
  thingToDoNext();
}

void TemporaryFlyingObject::Shrink(Vec3 startSize, float progress) {
  // Scales from the size at the start, not the current one, so repeated calls don't compound.
  // Progress 0.5 gives 0.55 of the start size.
  transform()->SetLocalScale(Lerp(startSize, startSize * kEndScale, progress));
}
