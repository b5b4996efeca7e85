/*
 * Adds its handler to the touch parser on activation and removes it on deactivation. Each release
 * jumps to a random index in `Animation`'s frames, so the same frame can come up twice in a row.
 */
#include "objects/RandomFrameOnTap.h"

#include "frame/Extensions.h"
#include "graphics/animation/MeshAnimator.h"

DESCRIBE(RandomFrameOnTap, Behaviour, Animator, Animation);

void RandomFrameOnTap::OnActivate() {
  if (Animator && Animation) Animator->SetAnimation(Animation);
  if (auto parser = GetComponent<TouchInputParser>()) parser->OnRelease.Add(this, &RandomFrameOnTap::RandomFrame);
}

void RandomFrameOnTap::OnDeactivate() {
  if (auto parser = GetComponent<TouchInputParser>()) parser->OnRelease.Remove(this, &RandomFrameOnTap::RandomFrame);
}

void RandomFrameOnTap::RandomFrame(const VTouch&, bool) {
  Animator->Jump(Extensions::GetRandomIndex(Animation->frameReferences));
}
