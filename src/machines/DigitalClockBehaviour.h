#pragma once

#include "graphics/GraphicsForward.h"

/// A digital clock of digit animations, showing the device's time. A spooky one runs backwards at four times the
/// speed from the moment night falls, and shows the real time again by day.
class DigitalClockBehaviour : public Behaviour {
 public:
  Ref<MeshAnimator> hoursLeftDigit, hoursRightDigit, minutesLeftDigit, minutesRightDigit;
  Ref<MeshAnimator> secondsLeftDigit, secondsRightDigit;  ///< May be missing.
  bool twelveHoursClock = false;
  bool showSeconds = false;  ///< Cleared when a seconds digit is missing.
  bool spookyClock = false;

  /// Seconds since midnight that it shows now.
  double Shown() const { return shown_; }

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void Show(double seconds);

  double spookyTime = 0;  ///< Seconds since midnight, during a spooky night.
  bool wasDayLastFrame = true;
  double shown_ = 0;
};
