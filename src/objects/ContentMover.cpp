/*
 * Moves the contents between an open pose, noted at the first activation, and a closed pose
 * derived from it. The tappable's on and off events call Open and Close, which each stop the
 * running move before starting their own, so that two never pull at the contents at once.
 * Containers are switched along with the move: on before opening, and off either at the start or
 * at the end of closing.
 */
#include "objects/ContentMover.h"

#include "engine/animation/Ease.h"
#include "frame/CSTransform.h"
#include "objects/Container.h"
#include "tappables/EffectObject.h"

DESCRIBE(ContentMover, Behaviour, Contents, closeOffsetX, closeOffsetY, closeTime, openTime, closeScale,
         shouldDisableContainersImmediately, useAnimCurve, animCurve);

void ContentMover::OnActivate() {
  target_ = GetComponent<EffectObject>();
  target_->Tappable.OnTurnedOn.Add(this, &ContentMover::Open);
  target_->Tappable.OnTurnedOff.Add(this, &ContentMover::Close);
  // Noted only once, since at a later activation the contents may be in the closed pose.
  if (!openPose_) openPose_ = CurrentPose();
  SetPose(IsOpen() ? *openPose_ : ClosedPose());
}

void ContentMover::OnFirstFrame() { StartRoutine(SyncContainers()); }

void ContentMover::OnDeactivate() {
  if (!target_) return;
  target_->Tappable.OnTurnedOn.Remove(this, &ContentMover::Open);
  target_->Tappable.OnTurnedOff.Remove(this, &ContentMover::Close);
}

Routine ContentMover::SyncContainers() {
  co_await NextFrame();
  SetAllChildrenContainersActive(IsOpen());
}

bool ContentMover::IsOpen() const { return target_->Tappable.IsOn(); }

void ContentMover::Open(bool /*silently*/, bool /*remotely*/) {
  moveRoutine_.Stop();
  // Done before the move, so that the contents can be seen while they slide out.
  SetAllChildrenContainersActive(true);
  target_->DepthSorting.CalculateBaseThickness();
  moveRoutine_ = StartRoutine(MoveContents(openTime, false));
}

void ContentMover::Close(bool /*silently*/, bool /*remotely*/) {
  moveRoutine_.Stop();
  if (shouldDisableContainersImmediately) {
    // This disables the containers but leaves what they hold in view.
    for (auto container : Contents->GetComponentsInChildren<Container>(Search::IncludeInactive))
      container->SetEnabled(false);
  }
  moveRoutine_ = StartRoutine(MoveContents(closeTime, true));
}

Routine ContentMover::MoveContents(float seconds, bool hide) {
  const Pose to = hide ? ClosedPose() : *openPose_;
  Pose from = CurrentPose();
  float done = 0;
  if (useAnimCurve) {
    // The curve spans the whole way, so a reversed move joins it where the contents are.
    const Pose now = std::exchange(from, hide ? *openPose_ : ClosedPose());
    const float way = Distance(from.position, to.position);
    // Gives the share of the way already covered. If 1 of 4 units is done, that is 0.25, and a
    // move of 0.2 seconds starts at 0.05. Without a curve, a reversed move takes the full time
    // from where it is.
    done = closeScale != 1 ? InverseLerp(from.scale.x, to.scale.x, now.scale.x)
                           : InverseLerp(0, way, Distance(from.position, now.position));
  }
  for (MotionClock clock(seconds, done * seconds); clock.IsRunning();) {
    const float progress = ApplyEasing(clock.Step(), hide);
    // A curve that goes above 1 carries the position past its goal: 1.1 overshoots by a tenth of
    // the way.
    SetPose({LerpUnclamped(from.position, to.position, progress), Lerp(from.scale, to.scale, progress)});
    co_await NextFrame();
  }
  SetPose(to);
  // Reached only when the move runs to its end, so a drawer reopened halfway does not hide its
  // contents.
  if (hide && !shouldDisableContainersImmediately) SetAllChildrenContainersActive(false);
}

float ContentMover::ApplyEasing(float progress, bool moveBackward) const {
  if (!useAnimCurve) return Eased(Ease::InCubic, progress);
  // Closing retraces the opening backwards. If the curve gives 0.4 at 0.25, closing at 0.75 gives
  // 0.6, which is the same place.
  return moveBackward ? 1 - animCurve.Evaluate(1 - progress) : animCurve.Evaluate(progress);
}

ContentMover::Pose ContentMover::CurrentPose() const {
  return {XY(Contents->LocalPosition()), XY(Contents->LocalScale())};
}

ContentMover::Pose ContentMover::ClosedPose() const {
  // Needs the open pose, so OnActivate has to come first. An open position of (1, 2) with a y
  // offset of -3 closes at (1, -1).
  return {openPose_->position + Vec2(closeOffsetX, closeOffsetY), openPose_->scale * closeScale};
}

void ContentMover::SetPose(const Pose& pose) {
  CSTransform::SetLocalXAndYVector(Contents, pose.position);
  CSTransform::SetLocalScaleXAndYVector(Contents, pose.scale);
}

void ContentMover::SetAllChildrenContainersActive(bool active) {
  for (auto container : Contents->GetComponentsInChildren<Container>(Search::IncludeInactive)) {
    container->SetContentsActive(active);
  }
}
