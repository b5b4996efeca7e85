/*
 * Supplies what build-up animations share: finishing and checking nested animations, and a clock
 * for those that follow scale curves. A curve animation gets its settings in PrepareAnimation,
 * then counts its delay down and its time up through Advance, and Progress compares that time with
 * the curves' duration.
 */
#include "globemap/MapAnimation.h"

#include "globemap/BasicAppearSettings.h"
#include "globemap/MapAnimationManager.h"

DESCRIBE(MapAnimation, Behaviour, Delay);
DESCRIBE(CurveAppearAnimation, MapAnimation, Settings, SpeedModifier);

namespace {

constexpr float kShortestRandomDelay = 1, kLongestRandomDelay = 6;  ///< Seconds.
constexpr float kSoundAtHeight = 0.3f;                              ///< Of the height curve.

}  // namespace

void MapAnimation::Finish() {
  for (int i = 0; i < SubAnimations.Count(); ++i) {
    if (SubAnimations[i]) SubAnimations[i]->Finish();
  }
}

void MapAnimation::Randomize() { Delay = Random::Float(kShortestRandomDelay, kLongestRandomDelay); }

// Null entries count as complete; IsComplete makes the check reach nested levels too.
bool MapAnimation::SubAnimationsComplete() const {
  for (const Ref<MapAnimation> sub : SubAnimations) {
    if (sub && !sub->IsComplete()) return false;
  }
  return true;
}

// Without settings or with a zero duration it reports 1, so it cannot hold the sequence up.
float CurveAppearAnimation::Progress() const {
  const float duration = Settings ? Settings->Duration() : 0;
  return duration > 0 ? animationTimer / duration : 1;
}

void CurveAppearAnimation::PrepareAnimation() {
  if (!Settings && MapAnimationManager::Instance()) Settings = MapAnimationManager::Instance()->BasePoofSettings;
}

bool CurveAppearAnimation::Advance() {
  // The frame that uses up the delay still returns false, and what it overshoots isn't added to
  // the timer.
  if (Delay > 0) {
    Delay -= Time::Delta();
    return false;
  }
  animationTimer += Time::Delta() * SpeedModifier;
  return true;
}

void CurveAppearAnimation::RandomizeSpeed(float min, float max) {
  SpeedModifier = Random::Float(min, max);
  MapAnimation::Randomize();
}

void CurveAppearAnimation::PlayAppearSoundOnce(bool big) {
  if (hasPlayedSFX || Settings->YScaleCurve.Evaluate(animationTimer) <= kSoundAtHeight) return;
  hasPlayedSFX = true;
  if (MapAnimationManager::Instance()) MapAnimationManager::Instance()->PlayEnvironmentAppearSound(transform(), big);
}
