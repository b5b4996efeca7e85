#include "behaviours/Squash.h"

DESCRIBE_ENUM(Squash::StateEnum, Squashing, Pushed, Stopped, Recovering, Idle);
DESCRIBE(Squash, Behaviour, State, OriginalocalScale, MaxAmount, Speed);

namespace {

constexpr float kFatSquashSpeed = 0.7f;  ///< Of `Speed`.
constexpr float kPressedAlpha = 0.5f;    ///< Where a held press settles: the deepest squash.
constexpr float kPressRate = 20;         ///< A second.
constexpr float kRecoveryRate = 3;       ///< A second.
constexpr float kPressDepth = 3;         ///< Times `MaxAmount`.
constexpr float kScaleRate = 10;         ///< Of the scale's change, a second.

}  // namespace

void Squash::OnFirstFrame() {
  started_ = true;
  currentSpeed_ = Speed;
}

void Squash::DoSquash(bool fatSquash) {
  if (State == StateEnum::Pushed || State == StateEnum::Stopped || State == StateEnum::Recovering) return;
  State = StateEnum::Squashing;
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

void Squash::Tick() {
  switch (State) {
    case StateEnum::Squashing:
      Advance(currentSpeed_, true);
      UpdateSquash(std::sin(kPi * alpha_));
      break;
    case StateEnum::Pushed:
      alpha_ = Lerp(alpha_, kPressedAlpha, Time::Delta() * kPressRate);
      UpdateSquash(kPressDepth * std::sin(kPi * alpha_));
      break;
    case StateEnum::Stopped:
      Advance(kRecoveryRate, false);
      UpdateSquash(kPressDepth * std::sin(kPi * alpha_));
      break;
    case StateEnum::Recovering:
      Advance(kRecoveryRate, true);
      UpdateSquash(kPressDepth * std::sin(kPi * alpha_));
      break;
    case StateEnum::Idle: break;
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
  const Vec3 target = OriginalocalScale + Vec3(MaxAmount.x, MaxAmount.y, 0) * factor;
  transform()->SetLocalScale(MoveTowards(transform()->LocalScale(), target, Time::Delta() * kScaleRate));
}
