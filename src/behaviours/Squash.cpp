/*
 * Drives a node's scale with a small state machine. Callers set the state; the tick moves a
 * progress value, turns it through a half sine into a target scale, and lets the scale follow at a
 * limited rate. As the scale is written only through that follower, a change of state bends the
 * motion instead of making it jump.
 */
#include "behaviours/Squash.h"

DESCRIBE_ENUM(Squash::StateEnum, Squashing, Pushed, Stopped, Recovering, Idle);
DESCRIBE(Squash, Behaviour, State, OriginalocalScale, MaxAmount, Speed);

constexpr float kFatSquashSpeed = 0.7f;  // Of `Speed`.
constexpr float kPushedFactor = 3;       // Times `MaxAmount`, under a finger and on the way back.
constexpr float kPushRate = 20;          // Of the blend towards a full press, a second.
constexpr float kRecoveryRate = 3;       // Progress a second.
constexpr float kScaleRate = 10;         // Units of scale a second.

void Squash::DoSquash(bool fatSquash) {
  if (State == StateEnum::Pushed || State == StateEnum::Stopped || State == StateEnum::Recovering) return;
  State = StateEnum::Squashing;
  // A call during a running pulse starts it over.
  alpha_ = 0;
  currentSpeed_ = fatSquash ? kFatSquashSpeed * Speed : Speed;
}

void Squash::StopUpdating() {
  State = StateEnum::Stopped;
  alpha_ = 1;
  Tick();
}

void Squash::StartUpdating() {
  if (State == StateEnum::Stopped) State = StateEnum::Idle;
}

void Squash::OnFirstFrame() {
  started_ = true;
  currentSpeed_ = Speed;
}

void Squash::Tick() {
  switch (State) {
    // The sine is 0 at progress 0 and 1, and 1 at 0.5, so one pass is a single pulse out and back.
    case StateEnum::Squashing: Advance(currentSpeed_, /*thenIdle=*/true); return UpdateSquash(std::sin(kPi * alpha_));
    case StateEnum::Pushed:
      // Progress 0.5 is the top of the sine, so a held press settles at full depth.
      alpha_ = Lerp(alpha_, 0.5f, Time::Delta() * kPushRate);
      return UpdateSquash(kPushedFactor * std::sin(kPi * alpha_));
    case StateEnum::Stopped:
    case StateEnum::Recovering:
      // After a long press progress runs from about 0.5 to 1, which takes about a sixth of a
      // second.
      Advance(kRecoveryRate, /*thenIdle=*/State == StateEnum::Recovering);
      return UpdateSquash(kPushedFactor * std::sin(kPi * alpha_));
    case StateEnum::Idle: return;
  }
}

void Squash::Advance(float speed, bool thenIdle) {
  alpha_ += Time::Delta() * speed;
  if (alpha_ < 1) return;
  alpha_ = 1;
  if (thenIdle) State = StateEnum::Idle;
}

void Squash::UpdateSquash(float factor) {
  if (!started_) return;
  Vec3 target = OriginalocalScale + Vec3(MaxAmount.x, MaxAmount.y, 0) * factor;
  transform()->SetLocalScale(MoveTowards(transform()->LocalScale(), target, Time::Delta() * kScaleRate));
}
