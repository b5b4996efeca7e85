/*
 * Passes presses and releases from the touch parser on its node to the squash beside it, and plays
 * a clip on release. The parser has to be there at activation. The squash and the sound may be
 * missing: the handlers check for each before they use it.
 */
#include "behaviours/SquishOnTap.h"

#include "behaviours/Squash.h"
#include "engine/audio/SoundSource.h"
#include "frame/Extensions.h"
#include "frame/LoadingManager.h"
#include "placement/TouchInputParser.h"

DESCRIBE(SquishOnTap, Behaviour);

void SquishOnTap::OnCreate() { audioSource_ = GetComponent<SoundSource>(); }

void SquishOnTap::OnActivate() {
  touchParser_ = GetComponent<TouchInputParser>();
  touchParser_->OnPick.Add(this, &SquishOnTap::OnPick);
  touchParser_->OnRelease.Add(this, &SquishOnTap::OnRelease);
  squash_ = GetComponent<Squash>();
  if (!squash_) Log::Error("{} is missing it's squash component!", Extensions::HierarchyName(transform()));
}

void SquishOnTap::OnDeactivate() {
  if (!touchParser_) return;
  touchParser_->OnPick.Remove(this, &SquishOnTap::OnPick);
  touchParser_->OnRelease.Remove(this, &SquishOnTap::OnRelease);
}

void SquishOnTap::OnPick(const VTouch& /*touch*/, bool /*insideTouchArea*/) {
  if (!LoadingManager::LockGuiInteractions && squash_) squash_->SetPushed(true);
}

// The finger that lets go is heard even while a scene change locks the interface.
void SquishOnTap::OnRelease(const VTouch& /*touch*/, bool /*insideTouchArea*/) {
  if (squash_) squash_->SetPushed(false);
  // Plays wherever the finger lets go, inside the touch area or not, and even when the lock made
  // the press go unheeded.
  if (audioSource_ && audioSource_->Clip) audioSource_->Play();
}
