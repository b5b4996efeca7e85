#include "behaviours/SquashButton.h"

#include "behaviours/Squash.h"
#include "placement/TouchInputParser.h"

DESCRIBE(SquashButton, CountedBehaviour, touchParser, squash, squashTimer);

constexpr float kTapTime = 0.2f;  // Seconds: a shorter press is a tap.

void SquashButton::OnActivate() {
  CountedBehaviour::OnActivate();
  touchParser->OnPick.Add(this, &SquashButton::OnPick);
  touchParser->OnRelease.Add(this, &SquashButton::OnRelease);
}

void SquashButton::OnDeactivate() {
  CountedBehaviour::OnDeactivate();
  if (!touchParser) return;
  touchParser->OnPick.Remove(this, &SquashButton::OnPick);
  touchParser->OnRelease.Remove(this, &SquashButton::OnRelease);
}

void SquashButton::OnPick(const VTouch& /*touch*/, bool /*insideTouchArea*/) {
  squash->SetPushed(true);
  beginTouchTime_ = Time::Now();
}

// Once it has been tapped it has been found, and pulses no more.
void SquashButton::OnRelease(const VTouch& /*touch*/, bool insideTouchArea) {
  squash->SetPushed(false);
  if (insideTouchArea && Time::Now() - beginTouchTime_ < kTapTime) squash->SetEnabled(false);
}

void SquashButton::Tick() {
  if (squashTimer.HasTicked()) squash->DoSquash();
}
