/*
 * Gives menu buttons their pressed look and their sound. `Push` overwrites the squash's maximum
 * without keeping it, so the caller must have stored the old value to hand to `Release`.
 */
#include "startscreen/MenuFeedback.h"

#include "behaviours/Squash.h"
#include "frame/ResourcePackageGeneral.h"
#include "presentation/sound/AudioManager.h"

namespace MenuFeedback {

void Push(Squash& squash) {
  squash.SetPushed(true);
  squash.MaxAmount = kPushedMaxAmount;
}

void Release(Squash& squash, Vec2 originalMax) {
  squash.MaxAmount = originalMax;
  squash.SetPushed(false);
}

void PlayClip(Ref<SoundClip> clip) {
  if (!clip) return;
  // Without a request nothing plays.
  if (Ref<AudioParams> request = AudioParams::Create(clip)) AudioManager::Play(request);
}

void PlayButtonClip() {
  if (Ref<ResourcePackageGeneral> general = ResourcePackageGeneral::Instance()) PlayClip(general->Sfx_GUIButtonBack);
}

}  // namespace MenuFeedback
