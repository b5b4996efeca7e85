#pragma once

#include "engine/Engine.h"

class DigitCounter;
class EffectObject;

/// What the timed score games share: their countdown, their time display and their start button.
namespace ScoreGameClock {

constexpr float kCountDown = 3.1f;  ///< Shows 3, 2, 1, 0, a second each.
constexpr float kCountDownStep = 1;

inline int SecondsLeft(float duration, float elapsed) { return static_cast<int>(std::ceil(duration - elapsed)); }
inline int Hundredths(float seconds) { return static_cast<int>(std::floor(seconds * 100)); }

void SetButtonBusy(Ref<EffectObject> button, bool busy);
/// A game's start at its button: the score back to 0 and the button held until the game ends. False, and nothing
/// done, while a game plays or when the button was switched silently (a load).
bool BeginCountDown(bool playing, bool silently, Ref<DigitCounter> score, Ref<EffectObject> button);
/// One step of the countdown before a game: shows the seconds left after this step, or gives false when the countdown
/// is over.
bool ShowCountDown(Ref<DigitCounter> time, float duration, float elapsed, float step);
/// Switches the button off, with its sound, and lets it be tapped again.
void FreeButton(Ref<EffectObject> button);

}  // namespace ScoreGameClock
