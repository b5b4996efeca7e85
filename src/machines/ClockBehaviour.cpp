/*
 * Turns the hands in each tick in one of three ways: backwards on a spooky night, sweeping towards
 * the time while the sun turns, or straight to the time. Clockwise is negative here, so real-time
 * angles are negated and adding degrees runs a hand backwards. Only the straight mode moves the
 * second hand and plays the tick.
 */
#include "machines/ClockBehaviour.h"

#include "engine/audio/SoundSource.h"
#include "frame/CSTransform.h"
#include "presentation/sky/Sun.h"

DESCRIBE(ClockBehaviour, Behaviour, Hours, Minutes, Seconds, spookyClock, durationMinute, durationHour);

constexpr float kSpookyMinuteStep = 1;           ///< Degrees a frame.
constexpr float kSpookyHourStep = 0.083333336f;  ///< A twelfth of the minute hand's.

// At 15:30 this holds 55800 seconds, so TotalHours is 15.5 and the hour hand gets -465 degrees,
// the same direction as -105.
ClockTime ClockTime::Now() {
  const DateTime now = Time::Local();
  return {now.hour * 3600.0 + now.minute * 60.0 + now.second + now.millisecond / 1000.0};
}

namespace {

float AngleZ(Ref<Node> hand) { return hand->LocalEulerAngles().z; }

}  // namespace

void ClockBehaviour::OnFirstFrame() { myAudio = GetComponentInChildren<SoundSource>(); }

void ClockBehaviour::Tick() {
  if (!Hours || !Minutes) return;
  // The night of a spooky clock is tested first and so wins over the sweep. An ordinary clock
  // sweeps too while the sun turns.
  if (spookyClock && !Sun::IsDay()) {
    RunBackwards();
  } else if (Sun::HasInstance() && Sun::GetInstance()->GetRotationProgress() < 1) {
    SweepToRealTime(Sun::GetInstance()->GetRotationProgress());
  } else {
    ShowRealTime();
  }
}

// Once the night has set it off, the hands turn back a fixed step a frame, the hour hand twelve times slower.
void ClockBehaviour::RunBackwards() {
  // Progress scales the step while the hands get going: 0.25 seconds into a duration of 0.5 it is
  // 0.5, and the minute hand turns half a degree a frame.
  progressMinute = Clamp01(progressMinute + Time::Delta() / durationMinute);
  CSTransform::SetLocalEulerAngleZ(Minutes,
                                   LerpAngle(AngleZ(Minutes), AngleZ(Minutes) + kSpookyMinuteStep, progressMinute));
  progressHour = Clamp01(progressHour + Time::Delta() / durationHour);
  CSTransform::SetLocalEulerAngleZ(Hours, LerpAngle(AngleZ(Hours), AngleZ(Hours) + kSpookyHourStep, progressHour));
}

void ClockBehaviour::SweepToRealTime(float progress) {
  const ClockTime now = ClockTime::Now();
  const float minutes = static_cast<float>(now.TotalMinutes() * -MINUTES_TO_DEGREES);
  const float hours = static_cast<float>(now.TotalHours() * -HOURS_TO_DEGREES);
  // The start is the hand's present angle, not the one at the beginning of the sweep, so each tick
  // closes the given share of the gap that is left.
  CSTransform::SetLocalEulerAngleZ(Minutes, LerpAngle(AngleZ(Minutes), minutes, progress));
  CSTransform::SetLocalEulerAngleZ(Hours, LerpAngle(AngleZ(Hours), hours, progress));
}

void ClockBehaviour::ShowRealTime() {
  const ClockTime now = ClockTime::Now();
  CSTransform::SetLocalEulerAngleZ(Hours, static_cast<float>(now.TotalHours() * -HOURS_TO_DEGREES));
  CSTransform::SetLocalEulerAngleZ(Minutes, static_cast<float>(now.TotalMinutes() * -MINUTES_TO_DEGREES));
  const int second = now.WholeSecond();
  if (Seconds) CSTransform::SetLocalEulerAngleZ(Seconds, second * -SECONDS_TO_DEGREES);
  // The whole second changes once in many frames, and comparing it keeps the sound to one play per
  // change, with or without a second hand.
  if (static_cast<float>(second) != curSecond) {
    curSecond = static_cast<float>(second);
    if (myAudio) myAudio->Play();
  }
}
