#include "behaviours/Sway.h"

DESCRIBE(Sway, Behaviour, BopAmount);

constexpr float kSwaySpeed = 10;      // From one side to the other in a fifth of a second.
constexpr float kSwayJitter = 0.03f;  // Of a double beat.
constexpr uint64_t kSwaySalt = 0x5a7e1ee5;

// The swaying is only for show, so its draws come from a stream of their own: a tree more or less on the map
// leaves the game's chance, and the map's, as they were.
uint64_t& SwayChance() {
  static uint64_t chance = Random::StreamFor(kSwaySalt);
  return chance;
}

void Sway::OnFirstFrame() {
  Random::Aside aside(SwayChance());
  timeOffset_ = Random::Float(1 - kSwayJitter, 1 + kSwayJitter);
}

void Sway::LateTick() {
  if (!isEnabled_) return;
  float alpha = Repeat(GlobalSwayAlpha + timeOffset_, 1);
  float goal = alpha > 0.5f ? -1 : 1;
  timer_ = MoveTowards(timer_, goal, Time::Delta() * kSwaySpeed);
  SetAngle(timer_);
}

void Sway::SetAngle(float amount) {
  Vec3 angles = transform()->EulerAngles();
  transform()->SetEulerAngles({angles.x, angles.y, std::sin(amount) * BopAmount});
}
