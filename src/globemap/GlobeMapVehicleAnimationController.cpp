/*
 * Picks a vehicle's view from its heading and keeps a second, looping animation in step with it.
 * SetAnimationFrameBasedOnAngle chooses the frame, the mirroring and the loop; Tick starts or
 * halts that loop by comparing positions between ticks. The two meet in currentLoopingAnimation,
 * which Tick hands to the animator when it next starts playing.
 */
#include "globemap/GlobeMapVehicleAnimationController.h"

#include "engine/render/MeshRenderer.h"
#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"

DESCRIBE(GlobeMapVehicleAnimationController, Behaviour, animator, animation, loopingAnimator, loopingAnimationBack,
         loopingAnimationFront, loopingAnimationRightAndLeft, loopingAnimationRight, loopingAnimationLeft);

void GlobeMapVehicleAnimationController::OnCreate() {
  if (loopingAnimator) loopingAnimatorRenderer = loopingAnimator->GetMeshRenderer();
}

void GlobeMapVehicleAnimationController::OnFirstFrame() {
  if (!animator || !animation) return;
  animator->SetAnimation(animation);
  animator->Jump(FRAME_INDEX_BACK);
  // Four frames mean separate left and right views; otherwise frame 2 serves as the side view and
  // is mirrored.
  hasFramesForLeftAndRight = animation->frameReferences.Count() == 4;
  previousPosition = transform()->Position();
}

void GlobeMapVehicleAnimationController::SetAnimationFrameBasedOnAngle(float angle, float /*timeFactor*/) {
  const float side = std::abs(angle);
  // The limit is 80 degrees, so up to 80 shows the back, 80 to 100 the side and beyond 100 the
  // front. An angle of -30 gives the back mirrored, 135 the front mirrored, and 90 the right-hand
  // view.
  const float horizontal = 90 - MIN_ANGLE_DEVIANCE_FROM_HORIZONTAL_TO_ANIMATE_AT;
  float scaleX = 1;
  if (side < horizontal) {
    shownFrame = FRAME_INDEX_BACK;
    scaleX = angle < 0 ? -1 : 1;
    currentLoopingAnimation = loopingAnimationBack;
  } else if (side > 90 + MIN_ANGLE_DEVIANCE_FROM_HORIZONTAL_TO_ANIMATE_AT) {
    shownFrame = FRAME_INDEX_FRONT;
    scaleX = angle < 0 ? 1 : -1;
    currentLoopingAnimation = loopingAnimationFront;
  } else {
    if (hasFramesForLeftAndRight) {
      shownFrame = angle < 0 ? FRAME_INDEX_LEFT : FRAME_INDEX_RIGHT;
    } else {
      shownFrame = FRAME_INDEX_SIDE;
      scaleX = angle >= 0 ? -1 : 1;
    }
    currentLoopingAnimation = loopingAnimationRightAndLeft ? loopingAnimationRightAndLeft
                              : angle < 0                  ? loopingAnimationLeft
                                                           : loopingAnimationRight;
  }
  const Vec3 scale = transform()->LocalScale();
  // The absolute value keeps the size and drops the earlier mirroring, so repeated calls do not
  // flip the vehicle back and forth.
  CSTransform::SetLocalScaleX(transform(), std::abs(scale.x) * scaleX);
  if (animator && animator->IsLoaded()) animator->Jump(shownFrame);
  if (loopingAnimator && loopingAnimator->IsPlaying()) loopingAnimator->Stop();  // Picks up the new loop.
}

void GlobeMapVehicleAnimationController::Tick() {
  if (!loopingAnimator) return;
  const Vec3 position = transform()->Position();
  if (Approximately(Length(Vec2(position.x - previousPosition.x, position.y - previousPosition.y)), 0)) {
    // The frame is kept, so the loop resumes where it halted.
    loopingAnimator->StopAtFrame(loopingAnimator->CurrentFrame);
    if (loopingAnimatorRenderer) loopingAnimatorRenderer->SetEnabled(false);
  } else if (!loopingAnimator->IsPlaying()) {
    loopingAnimator->SetAnimation(currentLoopingAnimation);
    loopingAnimator->PlayFromFrame(loopingAnimator->CurrentFrame, 1);
    if (loopingAnimatorRenderer) loopingAnimatorRenderer->SetEnabled(true);
  }
  previousPosition = position;
}
