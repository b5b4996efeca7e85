/*
 * Adds up frame time towards a duration and caps it there, so that a motion ends on a share of
 * exactly 1.
 */
#include "objects/MotionClock.h"

#include "frame/LoadingManager.h"

MotionClock MotionClock::HurriedByFade(float duration) {
  MotionClock clock(duration);
  if (LoadingManager::ScreenIsFading) clock.Hurry();
  return clock;
}

float MotionClock::Step() {
  elapsed_ = std::min(elapsed_ + Time::Delta(), duration_);
  return duration_ > 0 ? elapsed_ / duration_ : 1;
}

void MotionClock::Hurry() {
  constexpr float kShorterThanAFrame = 0.01f;
  // For a duration of 2 this gives 1.99, and a frame of 0.016 then reaches the cap.
  elapsed_ = duration_ - kShorterThanAFrame;
}
