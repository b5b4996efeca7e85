/*
 * Swings the two outer balls by turns in one routine that lasts from the first tap until the
 * swings are too low or a second tap asks for an end. The swing state tells a tap which of the two
 * it means. Each round moves one ball out and back, clicks, and shrinks the angle and time for the
 * other side.
 */
#include "machines/NewtonsCradle.h"

#include "frame/CSTransform.h"
#include "objects/Item.h"

DESCRIBE(NewtonsCradle, Behaviour, maxAngle, swingTime, lowestSwingAngle, hangTime, startDirection, leftBall, rightBall,
         sound, soundVolumeRange, soundPitchRange, item);

constexpr float kSwingDecay = 0.95f;  ///< Of the angle, at each click.
constexpr float kTimeDecay = 0.975f;
constexpr float kEasing = 0.5f;  ///< Upward swings slow down and downward ones speed up by this share.

void NewtonsCradle::OnCreate() {
  if (!item) item = GetComponent<Item>();
  sound.MyTransform = transform();  // The click comes from the cradle, not the camera.
}

void NewtonsCradle::OnActivate() {
  if (item) item->StatelessTappable.OnTapped.Add(this, &NewtonsCradle::OnTap);
}

// A cradle put away mid-swing hangs still, ready to swing again.
void NewtonsCradle::OnDeactivate() {
  if (item) item->StatelessTappable.OnTapped.Remove(this, &NewtonsCradle::OnTap);
  // The routine is cut off before its own clean-up, so that is done here. A side left in the swing
  // state would make the next tap ask for a stop instead of starting.
  StopAllRoutines();
  swingState = DirectionX::None;
  shouldStop = false;
  if (leftBall) CSTransform::SetLocalEulerAngleZ(leftBall, 0);
  if (rightBall) CSTransform::SetLocalEulerAngleZ(rightBall, 0);
}

void NewtonsCradle::OnTap() {
  if (swingState == DirectionX::None) {
    StartRoutine(SwingUntilDone());
  } else {
    // Only a request: the ball finishes its swing and clicks before the routine looks at it.
    shouldStop = true;
  }
}

Routine NewtonsCradle::SwingUntilDone() {
  currentMaxAngle = maxAngle;
  currentSwingTime = swingTime;
  DirectionX side = startDirection;
  while (true) {
    swingState = side;
    // From 45 degrees, losing 5% at each click, the angle falls to 10 or below after 30 swings.
    if (std::abs(currentMaxAngle) <= lowestSwingAngle || shouldStop) break;
    const Ref<Node> ball = side == DirectionX::Left ? leftBall : rightBall;
    const float target = side == DirectionX::Left ? -std::abs(currentMaxAngle) : std::abs(currentMaxAngle);
    currentMaxAngle = target;
    co_await Swing(ball, 0, target, currentSwingTime, /*upwards=*/true);
    co_await Seconds{hangTime};
    co_await Swing(ball, target, 0, currentSwingTime, /*upwards=*/false);
    Click();
    currentMaxAngle *= kSwingDecay;
    currentSwingTime *= kTimeDecay;
    side = side == DirectionX::Right ? DirectionX::Left : DirectionX::Right;
  }
  shouldStop = false;
  swingState = DirectionX::None;
}

Routine NewtonsCradle::Swing(Ref<Node> ball, float from, float to, float time, bool upwards) {
  const float sign = upwards ? -1.f : 1.f;
  float progress = 0;
  for (float elapsed = 0; elapsed < time;) {
    // Going up, time slows from full to half speed; coming down, it quickens to one and a half. A
    // nominal 0.25 seconds thus takes about 0.35 up and 0.2 down.
    elapsed += Time::Delta() + sign * Time::Delta() * progress * kEasing;
    progress = elapsed / time;
    if (ball) CSTransform::SetLocalEulerAngleZ(ball, LerpAngle(from, to, progress));
    co_await NextFrame();
  }
}

void NewtonsCradle::Click() {
  if (!sound.Enabled) return;
  // 0 at the full angle and growing as the swings shrink: 22.5 of 45 degrees gives 0.5, midway in
  // both ranges.
  const float wide = 1 - std::abs(currentMaxAngle) / maxAngle;
  sound.Parameters.Volume = Lerp(soundVolumeRange.GetMax(), soundVolumeRange.GetMin(), wide);
  sound.Parameters.Pitch = Lerp(soundPitchRange.GetMin(), soundPitchRange.GetMax(), wide);
  sound.Play(-1, /*allowDuplicates=*/true);
}
