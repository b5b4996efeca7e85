#pragma once

#include "engine/Engine.h"

class EffectObject;

/// What the timed score games share: their countdown, their time display and their start button.
namespace ScoreGameClock {

constexpr float kCountDown = 3.1f;  ///< Shows 3, 2, 1, 0, a second each.
constexpr float kCountDownStep = 1;

inline int SecondsLeft(float duration, float elapsed) { return static_cast<int>(std::ceil(duration - elapsed)); }
inline int Hundredths(float seconds) { return static_cast<int>(std::floor(seconds * 100)); }

void SetButtonBusy(Ref<EffectObject> button, bool busy);
/// Switches the button off, with its sound, and lets it be tapped again.
void FreeButton(Ref<EffectObject> button);

}  // namespace ScoreGameClock
