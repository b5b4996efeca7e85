/*
 * Runs one endless routine that moves red, green and blue in turn, a step every tenth of a second,
 * and writes the result to the particle system's start colour. The routine starts on the first
 * frame if the node has a particle system, and is stopped on destruction.
 */
#include "behaviours/RainbowParticles.h"

#include "engine/particles/ParticleSystem.h"

DESCRIBE(RainbowParticles, Behaviour, Speed);

constexpr float kStepSeconds = 0.1f;

void RainbowParticles::OnFirstFrame() {
  particleSys_ = GetComponent<ParticleSystem>();
  if (!particleSys_) {
    Log::Error("{} is missing a particle system for RainBowParticles to work!", node()->Name);
    return;
  }
  enumerator_ = StartRoutine(Rainbow());
}

void RainbowParticles::OnDestroyed() {
  if (enumerator_) enumerator_.Stop();
}

void RainbowParticles::SetColor(float r, float g, float b) {
  // Alpha is read back from the low end of the present range, so it survives each recolouring.
  particleSys_->StartColor = ColorRange(Color(r / 255, g / 255, b / 255, particleSys_->StartColor.Min.a));
}

// The components overshoot a little before each leg ends, and the last leg jumps from red back to magenta.
Routine RainbowParticles::Rainbow() {
  for (;;) {
    r_ = 255, g_ = 0, b_ = 255;
    co_await Leg(0, false);
    co_await Leg(1, true);
    co_await Leg(2, false);
    co_await Leg(0, true);
    co_await Leg(1, false);
  }
}

Routine RainbowParticles::Leg(int channel, bool rising) {
  float* const components[] = {&r_, &g_, &b_};
  // A reference to the member, so that the step below changes what SetColor reads.
  float& component = *components[channel];
  // At Speed 20 a falling leg takes 13 steps, or about 1.3 seconds: 255 - 13 * 20 = -5, the first
  // value not above 0.
  while (rising ? component < 255 : component > 0) {
    if (!particleSys_->IsPlaying()) co_await NextFrame();
    component += rising ? Speed : -Speed;
    SetColor(r_, g_, b_);
    co_await Seconds{kStepSeconds};
  }
}
