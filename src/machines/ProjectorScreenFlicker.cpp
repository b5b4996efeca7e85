/*
 * Follows a mover's events to hide, pose and shake the projected picture. A move's start puts it
 * in the curves' first pose on a random side, its end starts the shake that Tick plays, and the
 * move back stops the shake and hides the renderer. Only a tick of the shake shows the renderer
 * again, so after a move back the picture stays unseen through the next slide in.
 */
#include "machines/ProjectorScreenFlicker.h"

#include "engine/render/Renderer.h"
#include "frame/ShowChance.h"
#include "tappables/EffectObject.h"

DESCRIBE(ProjectorScreenFlicker, Behaviour, MovingEffectObject, ObjectToHide, Duration, ShakeCurveX, ScaleCurve);

void ProjectorScreenFlicker::OnCreate() {
  if (ObjectToHide) renderer_ = ObjectToHide->GetComponentInChildren<Renderer>(Search::IncludeInactive);
}

void ProjectorScreenFlicker::OnActivate() {
  if (!MovingEffectObject) return;
  ObjectMover& mover = MovingEffectObject->Mover;
  mover.OnMoveStart.Add(this, &ProjectorScreenFlicker::OnMoveStart);
  mover.OnMoveFinished.Add(this, &ProjectorScreenFlicker::OnMoveFinished);
  mover.OnMoveBackStart.Add(this, &ProjectorScreenFlicker::OnMoveBackStart);
}

void ProjectorScreenFlicker::OnDeactivate() {
  if (!MovingEffectObject) return;
  ObjectMover& mover = MovingEffectObject->Mover;
  mover.OnMoveStart.Remove(this, &ProjectorScreenFlicker::OnMoveStart);
  mover.OnMoveFinished.Remove(this, &ProjectorScreenFlicker::OnMoveFinished);
  mover.OnMoveBackStart.Remove(this, &ProjectorScreenFlicker::OnMoveBackStart);
}

void ProjectorScreenFlicker::OnMoveBackStart() {
  doTheFlickerDance = false;
  if (renderer_) renderer_->SetEnabled(false);
}

void ProjectorScreenFlicker::OnMoveStart() {
  doTheFlickerDance = false;
  if (!chance_) chance_ = ShowChance::StreamFor(node()->Path());
  // Must live until the draw below, which it keeps on this node's own stream.
  const auto aside = ShowChance::Aside(*chance_);
  flipIt = Random::Value() > 0.5f;
  Pose(0);
}

void ProjectorScreenFlicker::OnMoveFinished() {
  doTheFlickerDance = true;
  t = 0;
}

void ProjectorScreenFlicker::Pose(float relative) {
  const float x = ShakeCurveX.Evaluate(relative);
  transform()->SetLocalPosition({flipIt ? x : -x, 0, transform()->LocalPosition().z});
  const float scale = ScaleCurve.Evaluate(relative);
  transform()->SetLocalScale({scale, scale, transform()->LocalScale().z});
}

void ProjectorScreenFlicker::Tick() {
  if (!doTheFlickerDance) return;
  t += Time::Delta();
  // A Duration of 0 counts as finished, which avoids dividing by zero. With 0.5 seconds, t = 0.25
  // gives 0.5; the last tick can land a little above 1.
  tRelative = Duration > 0 ? t / Duration : 1;
  Pose(tRelative);
  if (renderer_) renderer_->SetEnabled(true);
  if (t >= Duration) doTheFlickerDance = false;
}
