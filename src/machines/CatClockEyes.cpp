/*
 * Places the pupils in each late tick by blending a sideways swing, read from the tail or centred
 * without one, with a pull towards the closest draggable.
 */
#include "machines/CatClockEyes.h"

#include "behaviours/PingPongRotator.h"
#include "frame/CSTransform.h"
#include "placement/Draggable.h"
#include "presentation/sky/Sun.h"

DESCRIBE(CatClockEyes, Behaviour, tail, eyes, touchRange, movementRange);

void CatClockEyes::LateTick() {
  if (!eyes) return;
  const float swing = tail ? tail->GetPingPongedValue() : 0.5f;
  currentBackAndForthLocalPos = {Lerp(-movementRange, movementRange, swing), 0};
  if (Sun::IsDay()) {
    CSTransform::SetLocalXAndYVector(eyes, currentBackAndForthLocalPos);
    return;
  }
  const auto closest = Draggable::TryGetClosestDraggableInfo(XY(transform()->Position()));
  const float distance = closest ? closest->SqrDistance : kInfinity;
  lookAtTouchLocalPos = (closest ? closest->Direction : Vec2{}) * movementRange;
  // With touchRange 4, a thing 1 unit away gives 1 / 4 = 0.25, so the pupils go three quarters of
  // the way towards it. Nothing dragged counts as infinitely far, which leaves the swing alone.
  const float pull = touchRange > 0 ? Clamp01(distance / touchRange) : 1.f;
  CSTransform::SetLocalXAndYVector(eyes, Lerp(lookAtTouchLocalPos, currentBackAndForthLocalPos, pull));
}
