/*
 * Runs a waffle maker's baking cycle from a tap on its spawner item. StartAnimationSequence
 * refuses or accepts the tap, and PlayAnimationSequence then goes through batter, lid, spawn,
 * baking and opening. The flag sequenceIsPlaying_ guards the cycle, and Tick waits for it to clear
 * before it restores the button's look and sound. OnDeactivate can cut the cycle short at any
 * wait, so it resets what the routine's last steps would have reset.
 */
#include "food/WaffleMaker.h"

#include "behaviours/ShakeBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Container.h"
#include "objects/Item.h"

DESCRIBE(WaffleMaker, Behaviour, waffleContainer, batterAnimator, batterAnimation, lidAnimator, lidAnimation,
         buttonOffAnimation, buttonOnAnimation, bakeTime, steamParticle, shakeBehaviour, touchBlocker, SpawnSoundClip,
         EmptySoundClip);

namespace {

// Replaces the whole list, so tags set elsewhere on the container are lost.
void SetTags(Ref<Container> container, List<Tag> tags) {
  if (container && container->TagBehaviour) container->TagBehaviour->Tags = std::move(tags);
}

}  // namespace

void WaffleMaker::OnActivate() {
  spawner_ = GetComponent<Item>();
  if (!spawner_) return;
  if (batterAnimator) batterAnimator->SetAnimation(batterAnimation);
  if (lidAnimator) lidAnimator->SetAnimation(lidAnimation);
  spawner_->StatelessTappable.OnTapped.Add(this, &WaffleMaker::StartAnimationSequence);
  if (Stock() < 1) ShowButton(buttonOffAnimation);
  if (!sequenceIsPlaying_ && touchBlocker) touchBlocker->SetActive(false);
  SetTags(waffleContainer, {Tag::NoArcSurface});
}

void WaffleMaker::OnDeactivate() {
  if (spawner_) spawner_->StatelessTappable.OnTapped.Remove(this, &WaffleMaker::StartAnimationSequence);
  // The routine's closing steps no longer run after this, so the lines below do that work. If it
  // is stopped before the spawn, no waffle has been taken from the stock.
  StopAllRoutines();
  if (touchBlocker) touchBlocker->SetActive(true);
  // A bake cut short by hiding is over: shown again, the waffle maker is ready as it was before the tap.
  sequenceIsPlaying_ = false;
  if (steamParticle) steamParticle->Stop();
  if (lidAnimator) lidAnimator->Jump(0);
  if (batterAnimator) batterAnimator->Jump(0);
}

int WaffleMaker::Stock() const { return spawner_ ? spawner_->SpawnerComponent.GetRemainingSpawnCount() : 0; }

void WaffleMaker::ShowButton(Ref<MeshAnimationAsset> look) {
  StatelessTappableObject& button = spawner_->StatelessTappable;
  // The look is stored even without an animator, since Tick compares it to tell whether the button
  // must change.
  button.Animation = look;
  if (!button.Animator) return;
  button.Animator->SetAnimation(look);
  button.Animator->Jump(0);
}

void WaffleMaker::SetTapSound(const PlayRandomClip& sound) {
  PlayRandomClip& tapSound = spawner_->StatelessTappable.MakeTapSounds();
  // Only clips and parameters are copied, so a muted button stays muted.
  tapSound.AudioClips = sound.AudioClips;
  tapSound.Parameters = sound.Parameters;
}

void WaffleMaker::StartAnimationSequence() {
  const bool busy = Stock() < 1 || sequenceIsPlaying_ || (waffleContainer && waffleContainer->HasContent);
  if (busy) {
    if (shakeBehaviour) shakeBehaviour->Shake();
    return;
  }
  // The stock still counts the waffle about to be made, as the spawn comes later in the routine.
  // The refusal above rules out 0, so this means exactly 1.
  if (Stock() <= 1) {  // The last waffle.
    ShowButton(buttonOffAnimation);
    SetTapSound(EmptySoundClip);
  }
  StartRoutine(PlayAnimationSequence());
  if (touchBlocker) touchBlocker->SetActive(true);
  sequenceIsPlaying_ = true;
  SetTags(waffleContainer, {Tag::NoArcSurface});
  if (PlayRandomClip* sound = spawner_->StatelessTappable.TapSounds.Find()) sound->Enabled = false;
}

Routine WaffleMaker::PlayAnimationSequence() {
  if (batterAnimator) {
    batterAnimator->Play(1);
    // The animator is tested again on each check, so the wait also ends if it goes away meanwhile.
    co_await Until{[this] { return !batterAnimator || batterAnimator->IsComplete; }};
  }
  if (lidAnimator) {
    lidAnimator->Play(1);
    co_await Until{[this] { return !lidAnimator || lidAnimator->IsComplete; }};
  }
  spawner_->SpawnerComponent.SpawnObject();
  if (steamParticle) steamParticle->Play();
  co_await Seconds{bakeTime};
  // The batter is reset while the lid is still shut, before the lid plays backwards.
  if (batterAnimator) batterAnimator->Jump(0);
  if (lidAnimator) {
    lidAnimator->PlayReversed(1);
    co_await Until{[this] { return !lidAnimator || lidAnimator->IsComplete; }};
  }
  if (steamParticle) steamParticle->Stop();
  if (touchBlocker) touchBlocker->SetActive(false);
  sequenceIsPlaying_ = false;
  SetTags(waffleContainer, {});
}

void WaffleMaker::Tick() {
  if (!spawner_) return;
  StatelessTappableObject& button = spawner_->StatelessTappable;
  // Without the flag, a last waffle still waiting to be spawned would count as stock and turn the
  // button on again in mid-bake. After a refill from 0 to 3, the look differs once, so this runs
  // once.
  if (Stock() > 0 && button.Animation != buttonOnAnimation && !sequenceIsPlaying_) {
    ShowButton(buttonOnAnimation);
    SetTapSound(SpawnSoundClip);
  }
  const bool empty = !waffleContainer || !waffleContainer->HasContent;
  // The tap sound, muted when the bake began, returns only when the bake is over and the waffle is
  // gone; a missing container counts as empty.
  if (!button.TapSounds->Enabled && empty && !sequenceIsPlaying_) button.MakeTapSounds().Enabled = true;
}
