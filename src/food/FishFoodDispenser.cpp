/*
 * Three touch handlers feed one push method, which starts the particles and a sound and rewinds a
 * timer, from which `Tick` plays two scale curves.
 */
#include "food/FishFoodDispenser.h"

#include "engine/particles/ParticleSystem.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(FishFoodDispenser, Behaviour, starButton, flowerButton, moonButton, starParticles, flowerParticles,
         moonParticles, pushAnimationX, pushAnimationY, pushAnimationTransform, pushSound);

void FishFoodDispenser::OnFirstFrame() {
  if (starButton) starButton->OnRelease.Add(this, &FishFoodDispenser::PushStar);
  if (flowerButton) flowerButton->OnRelease.Add(this, &FishFoodDispenser::PushFlower);
  if (moonButton) moonButton->OnRelease.Add(this, &FishFoodDispenser::PushMoon);
}

void FishFoodDispenser::PushParticles(Ref<ParticleSystem> particles) {
  // The buttons share one cooldown: a push 0.3 s after another is dropped whole, whichever button
  // it came from.
  if (lastPlayTime_ > Time::Now() - PARTICLE_COOLDOWN) return;
  animationTimer_ = 0;
  lastPlayTime_ = Time::Now();
  if (particles) particles->Play(Children::With);
  AudioManager::Play(AudioParams::CreateForEmitter(transform(), pushSound));
}

void FishFoodDispenser::Tick() {
  // Tested before the timer advances, so the tick that passes the end of the longer curve still
  // writes a final scale.
  if (animationTimer_ > std::max(pushAnimationX.EndTime(), pushAnimationY.EndTime())) return;
  animationTimer_ += Time::Delta();
  if (pushAnimationTransform) {
    pushAnimationTransform->SetLocalScale(
        {pushAnimationX.Evaluate(animationTimer_), pushAnimationY.Evaluate(animationTimer_), 1});
  }
}
