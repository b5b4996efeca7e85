/*
 * Moves a gondola back and forth between two local positions, with a station animation standing in
 * for it at each end. Tick advances the progress, and at an end hides the gondola and plays the
 * station; once that reaches its last frame, the direction flips and the gondola shows again.
 * LateTick then copies the direction, so the two flags differ only during the frame of a flip.
 * Poles register their wheels in a static list that a lift's Pause stops and resumes.
 */
#include "globemap/GlobeMapSkiLift.h"

#include "engine/render/MeshRenderer.h"
#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimator.h"

DESCRIBE(GlobeMapSkiLift, Behaviour, localPositionStart, localPositionTarget, speed, onLeaveStartAnimation,
         onLeaveTargetAnimation, startAnimator, targetAnimator);
DESCRIBE(SkiLiftPole, Behaviour);

void GlobeMapSkiLift::OnCreate() {
  animator = GetComponent<MeshAnimator>();
  meshRenderer = GetComponent<MeshRenderer>();
  for (Ref<MeshAnimator> station : {startAnimator, targetAnimator}) {
    if (station && station->GetMeshRenderer()) station->GetMeshRenderer()->SetEnabled(false);
  }
  SetRendererForTravelling();
}

void GlobeMapSkiLift::Tick() {
  if (isPaused) return;
  if (isChangingDirection) {
    const Ref<MeshAnimator> station = ActiveStation();
    // The direction has not flipped yet, so this is still the station of arrival. Without one the
    // gondola turns round on the next tick.
    if (station && station->CurrentIndex() < station->LastIndex()) return;
    isMovingForward = !isMovingForward;
    isChangingDirection = false;
    SetRendererForTravelling();
  }
  const Vec2 at = Lerp(localPositionStart, localPositionTarget, progress);
  CSTransform::SetLocalXAndY(transform(), at.x, at.y);
  // The speed is a share of the way, whatever its length: 0.25 takes four seconds for one trip.
  progress += speed * Time::Delta() * (isMovingForward ? 1.f : -1.f);
  if (progress < 0 || progress > 1) {
    // An overshoot to 1.02 is cut back to 1, so the first step of the return lands inside the
    // range and does not trigger another turn.
    progress = Clamp01(progress);
    isChangingDirection = true;
    SetRendererForChangingDirection();
  }
}

void GlobeMapSkiLift::SetRendererForChangingDirection() {
  if (meshRenderer) meshRenderer->SetEnabled(false);
  const Ref<MeshAnimator> station = ActiveStation();
  if (!station) return;
  station->PlayFromFrame(0, 1);
  if (station->GetMeshRenderer()) station->GetMeshRenderer()->SetEnabled(true);
}

void GlobeMapSkiLift::SetRendererForTravelling() {
  if (meshRenderer) meshRenderer->SetEnabled(true);
  // True only just after a flip, when the station being left must vanish as the gondola reappears.
  // In OnCreate the flags are equal, and both stations are hidden there already.
  if (isMovingForward != wasMovingForward) {
    const Ref<MeshAnimator> left = isMovingForward ? startAnimator : targetAnimator;
    if (left && left->GetMeshRenderer()) left->GetMeshRenderer()->SetEnabled(false);
  }
  const Ref<MeshAnimationAsset> leaving = isMovingForward ? onLeaveStartAnimation : onLeaveTargetAnimation;
  if (!animator || !leaving) return;
  animator->AnimationAsset = leaving;
  animator->SetAnimation(leaving);
  animator->PlayFromFrame(0, 1);
}

void GlobeMapSkiLift::Pause(bool pause) {
  if (pause) {
    for (Ref<MeshAnimator> station : {startAnimator, targetAnimator}) {
      if (!station || !station->IsPlaying()) continue;
      currentAnimator = station;
      // The frame is kept so that the station resumes in the middle of its animation.
      currentFrame = station->CurrentFrame;
      station->StopAtFrame(currentFrame);
    }
    for (Ref<MeshAnimator> other : additionalAnimatorsToPause) {
      if (other) other->Stop();
    }
  } else {
    if (currentAnimator) currentAnimator->PlayFromFrame(currentFrame, 1);
    // Forgotten after use, so a later resume does not restart a station that was not playing when
    // paused.
    currentAnimator = nullptr;
    for (Ref<MeshAnimator> other : additionalAnimatorsToPause) {
      if (other) other->Play(1);
    }
  }
  isPaused = pause;
}

void GlobeMapSkiLift::MoveToStartPosition() { CSTransform::SetLocalXAndYVector(transform(), localPositionStart); }

void GlobeMapSkiLift::MoveToTargetPosition() { CSTransform::SetLocalXAndYVector(transform(), localPositionTarget); }

void GlobeMapSkiLift::SetLocalPositionStartToCurrentPosition() {
  const Vec3 position = transform()->LocalPosition();
  localPositionStart = {position.x, position.y};
}

void GlobeMapSkiLift::SetLocalPositionTargetToCurrentPosition() {
  const Vec3 position = transform()->LocalPosition();
  localPositionTarget = {position.x, position.y};
}

void SkiLiftPole::OnCreate() {
  wheels_ = GetComponent<MeshAnimator>();
  if (wheels_) GlobeMapSkiLift::additionalAnimatorsToPause.Add(wheels_);
}

void SkiLiftPole::OnDestroyed() {
  if (wheels_) GlobeMapSkiLift::additionalAnimatorsToPause.Remove(wheels_);
}
