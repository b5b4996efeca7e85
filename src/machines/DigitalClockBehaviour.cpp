/*
 * Splits a time of day into digits and makes digit animators jump to them each frame. The time is
 * the device's own, or, for a spooky clock at night, a private one that runs backwards.
 */
#include "machines/DigitalClockBehaviour.h"

#include "graphics/animation/MeshAnimator.h"
#include "machines/ClockBehaviour.h"
#include "presentation/sky/Sun.h"

DESCRIBE(DigitalClockBehaviour, Behaviour, hoursLeftDigit, hoursRightDigit, minutesLeftDigit, minutesRightDigit,
         secondsLeftDigit, secondsRightDigit, twelveHoursClock, showSeconds, spookyClock);

constexpr double kSpookySpeed = 4;  ///< Times real time, backwards.
constexpr double kDaySeconds = 24 * 3600;

namespace {

void ShowTwoDigits(int value, Ref<MeshAnimator> left, Ref<MeshAnimator> right) {
  // For 37 the right digit gets 7 and the left 3.
  if (right) right->Jump(value % 10);
  if (left) left->Jump(value / 10 % 10);
}

}  // namespace

void DigitalClockBehaviour::OnFirstFrame() {
  wasDayLastFrame = true;
  if (!secondsLeftDigit || !secondsRightDigit) showSeconds = false;
}

void DigitalClockBehaviour::Tick() {
  double t = ClockTime::Now().seconds;
  if (spookyClock && !Sun::IsDay()) {
    // Only the first night frame takes over the real time, so the clock starts backwards without a
    // jump. A frame of 0.1 seconds then takes 0.4 off.
    if (wasDayLastFrame) {
      spookyTime = t;
      wasDayLastFrame = false;
    }
    // Wrapped, so that the clock runs back past midnight into the evening before.
    spookyTime = std::fmod(spookyTime - Time::Delta() * kSpookySpeed + kDaySeconds, kDaySeconds);
    t = spookyTime;
  } else if (!wasDayLastFrame) {
    wasDayLastFrame = true;
  }
  Show(t);
}

void DigitalClockBehaviour::Show(double seconds) {
  shown_ = seconds;
  const int whole = static_cast<int>(seconds);
  int hours = whole / 3600;
  // 13 becomes 1, while 12 stays.
  if (twelveHoursClock && hours > 12) hours -= 12;
  ShowTwoDigits(hours, hoursLeftDigit, hoursRightDigit);
  if (showSeconds) ShowTwoDigits(whole % 60, secondsLeftDigit, secondsRightDigit);
  ShowTwoDigits(whole / 60 % 60, minutesLeftDigit, minutesRightDigit);
}
