/*
 * Looks for an animator on the node, then among its children, even inactive ones; if none is
 * found, the node is left alone.
 */
#include "behaviours/AutoKillAnimation.h"

#include "graphics/animation/MeshAnimator.h"

DESCRIBE(AutoKillAnimation, Behaviour);

void AutoKillAnimation::OnCreate() {
  meshAnimator_ = GetComponent<MeshAnimator>();
  if (!meshAnimator_) meshAnimator_ = GetComponentInChildren<MeshAnimator>(Search::IncludeInactive);
}

void AutoKillAnimation::Tick() {
  if (meshAnimator_ && !meshAnimator_->IsPlaying()) Destroy(node());
}
