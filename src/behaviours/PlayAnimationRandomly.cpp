#include "behaviours/PlayAnimationRandomly.h"

#include "graphics/animation/MeshAnimator.h"
#include "presentation/sky/Sun.h"

DESCRIBE(PlayAnimationRandomly, Behaviour, timeIntervalMin, timeIntervalMax);

// Counting from the time of creation keeps one made late in the game from replaying every frame to catch up.
void PlayAnimationRandomly::OnCreate() {
  animator_ = GetComponent<MeshAnimator>();
  nextTimeToAnimate_ = Time::Now();
}

void PlayAnimationRandomly::Tick() {
  if (Sun::HasInstance()) {
    const float nightness = Sun::GetInstance()->GetDayToNightLerp();
    if (nightness != 0 && nightness != 1) return;
  }
  if (Time::Now() < nextTimeToAnimate_) return;
  nextTimeToAnimate_ += Random::Float(timeIntervalMin, timeIntervalMax);
  animator_->PlayFromFrame(0);
}
