/*
 * Moves objects over several frames, setting x and y once a frame. The two world moves share one
 * routine and run it as a counted routine of the object; the local move starts none itself.
 */
#include "frame/TweenExtensions.h"

#include "frame/CSTransform.h"
#include "frame/RoutineUtils.h"
#include "objects/ComponentContainer.h"

namespace TweenExtensions {

static Routine MoveFollowing(Ref<ComponentContainer> object, float duration, Ref<Node> target, Vec3 point) {
  // With a duration of 0 or less the object stays where it is, and only the flag is cleared.
  if (duration > 0) {
    object->IsFalling = true;
    Vec3 start = object->transform()->Position();
    Vec3 anchor = target->Position();
    for (float t : RoutineUtils::ZeroToOne(duration)) {
      // From x 0 to 10, with the target 2 further on at half time, x is 6; if the target then
      // stays, the move ends at 12.
      Vec3 position = Lerp(start, point + (target->Position() - anchor), t);
      CSTransform::SetXAndY(object->transform(), position.x, position.y);
      co_await NextFrame();
    }
  }
  object->IsFalling = false;
}

Routine LerpLinearToTransform(Ref<ComponentContainer> object, float duration, Ref<Node> target, Vec3 point) {
  co_await object->StartCountedRoutine(MoveFollowing(object, duration, target, point));
}

Routine LerpLinearInTwoSteps(Ref<ComponentContainer> object, float duration, Ref<Node> target, Vec3 point,
                             Vec3 firstDestination) {
  co_await object->StartCountedRoutine(MoveFollowing(object, duration, target, firstDestination));
  // Not awaited, so the caller goes on while this leg runs. It measures the target's movement
  // afresh from its own start.
  object->StartCountedRoutine(LerpLinearToTransform(object, duration, target, point));
}

Routine LerpLocalPosition(Ref<ComponentContainer> object, float duration, Vec3 point) {
  if (duration > 0) {
    object->IsFalling = true;
    Vec3 start = object->transform()->LocalPosition();
    for (float t : RoutineUtils::ZeroToOne(duration)) {
      CSTransform::SetLocalXAndYVector(object->transform(), XY(Lerp(start, point, t)));
      co_await NextFrame();
    }
  }
  object->IsFalling = false;
}

}  // namespace TweenExtensions
