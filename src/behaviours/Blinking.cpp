/*
 * Shows a blink whenever the scheduled time has passed, then draws the time of the next.
 */
#include "behaviours/Blinking.h"

#include "characters/CharacterExpression.h"
#include "characters/FaceAnimator.h"
#include "frame/ShowChance.h"

DESCRIBE(Blinking, KeloComponent, Enabled, Active, Animator, MinBlinkInterval, MaxBlinkInterval, BlinkLength);

void Blinking::Tick(float /*deltaTime*/) {
  if (Enabled && Active && Animator && Time::Now() > time_) Blink();
}

void Blinking::Blink() {
  if (!Animator) return;
  Animator->SetExpressionTemporarily(CharacterExpression::Blink, BlinkLength);
  // The interval counts from the start of this blink: a draw of 3 with a length of 0.2 leaves 2.8
  // between blinks.
  ScheduleBlink();
}

void Blinking::ScheduleBlink() {
  // The stream is made once, from the animator's path, and kept for later draws.
  if (!chance_) chance_ = ShowChance::StreamFor(Animator ? Animator->node()->Path() : std::string());
  const auto aside = ShowChance::Aside(*chance_);
  time_ = Time::Now() + Random::Float(MinBlinkInterval, MaxBlinkInterval);
}
