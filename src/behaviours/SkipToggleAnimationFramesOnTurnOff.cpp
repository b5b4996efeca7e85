/*
 * Gives a switch its own copy of its toggle animation, then swaps that copy's frame list on each
 * change: the full list after a turn-on, a list without the last frames after a turn-off.
 * Activation has to come first, since it finds the switch and makes the copy that both handlers
 * write to.
 */
#include "behaviours/SkipToggleAnimationFramesOnTurnOff.h"

#include "graphics/animation/MeshAnimationAsset.h"
#include "presentation/scenery/SceneObject.h"

DESCRIBE(SkipToggleAnimationFramesOnTurnOff, Behaviour, numberOfFramesToSkip);

void SkipToggleAnimationFramesOnTurnOff::OnActivate() {
  tappable_ = &GetComponent<SceneObject>()->Tappable;
  if (!copy_) MakeOwnCopy();
  tappable_->OnTurnedOn.Add(this, &SkipToggleAnimationFramesOnTurnOff::TurnedOn);
  tappable_->OnTurnedOff.Add(this, &SkipToggleAnimationFramesOnTurnOff::TurnedOff);
}

void SkipToggleAnimationFramesOnTurnOff::OnDeactivate() {
  tappable_->OnTurnedOn.Remove(this, &SkipToggleAnimationFramesOnTurnOff::TurnedOn);
  tappable_->OnTurnedOff.Remove(this, &SkipToggleAnimationFramesOnTurnOff::TurnedOff);
}

void SkipToggleAnimationFramesOnTurnOff::TurnedOn(bool /*silently*/, bool /*remotely*/) {
  copy_->frameReferences = fullFrames_;
}

void SkipToggleAnimationFramesOnTurnOff::TurnedOff(bool /*silently*/, bool /*remotely*/) {
  copy_->frameReferences = shortFrames_;
}

// Made at the first activation only: a later one would copy the shortened list that a turn-off left, and lose the
// last frames for good.
void SkipToggleAnimationFramesOnTurnOff::MakeOwnCopy() {
  const Ref<MeshAnimationAsset> original = tappable_->ToggleAnimation;
  copy_ = Assets::Create<MeshAnimationAsset>();
  copy_->duration = original->duration;
  copy_->FPS = original->FPS;
  copy_->frameReferences = original->frameReferences;
  // From here on the switch holds the copy, so a swapped frame list reaches this switch alone.
  tappable_->ToggleAnimation = copy_;
  fullFrames_ = copy_->frameReferences;
  shortFrames_.Clear();
  // With 10 frames and 3 to skip, frames 0 to 6 stay; a skip count of 10 or more leaves the list
  // empty.
  for (int i = 0; i < fullFrames_.Count() - numberOfFramesToSkip; ++i) shortFrames_.Add(fullFrames_[i]);
}
