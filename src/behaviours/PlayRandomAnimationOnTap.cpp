/*
 * Answers each tap on the node's prop with an animation picked at random from the list, which must
 * not be empty.
 */
#include "behaviours/PlayRandomAnimationOnTap.h"

#include "frame/ShowChance.h"
#include "graphics/animation/MeshAnimator.h"
#include "tappables/EffectObject.h"

DESCRIBE(PlayRandomAnimationOnTap, Behaviour, animator, animations);

void PlayRandomAnimationOnTap::OnActivate() {
  effectObject_ = GetComponent<EffectObject>();
  effectObject_->StatelessTappable.OnTapped.Add(this, &PlayRandomAnimationOnTap::Tapped);
}

void PlayRandomAnimationOnTap::OnDeactivate() {
  effectObject_->StatelessTappable.OnTapped.Remove(this, &PlayRandomAnimationOnTap::Tapped);
}

void PlayRandomAnimationOnTap::Tapped() {
  if (!chance_) chance_ = ShowChance::StreamFor(node()->Path());
  // Stays in scope for the pick below, so that it draws from this node's own stream.
  const auto aside = ShowChance::Aside(*chance_);
  animator->SetAnimation(animations[Random::Int(0, animations.Count())]);
  // The same animation may come up twice running, so it is restarted explicitly.
  animator->PlayFromFrame(0);
}
