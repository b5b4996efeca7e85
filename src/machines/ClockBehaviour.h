#pragma once

#include "engine/Engine.h"

namespace engine {
class SoundSource;
}

/// The time of day of the device, for clocks.
struct ClockTime {
  double seconds = 0;  ///< Since midnight, with the fraction.

  static ClockTime Now();
  double TotalHours() const { return seconds / 3600; }
  double TotalMinutes() const { return seconds / 60; }
  int WholeSecond() const { return static_cast<int>(seconds) % 60; }
};

/// An analogue clock whose hands show the device's time. A spooky one runs backwards by night and sweeps back to the
/// real time while the sun turns.
class ClockBehaviour : public Behaviour {
 public:
  static constexpr float HOURS_TO_DEGREES = 30;
  static constexpr float MINUTES_TO_DEGREES = 6;
  static constexpr float SECONDS_TO_DEGREES = 6;

  Ref<Node> Hours, Minutes;
  Ref<Node> Seconds;  ///< May be missing.
  bool spookyClock = false;
  float durationMinute = 0.5f;  ///< Seconds over which a spooky night sets off.
  float durationHour = 0.5f;

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void RunBackwards();
  void SweepToRealTime(float progress);
  void ShowRealTime();

  Ref<SoundSource> myAudio;  ///< The tick.
  float curSecond = 0;
  float progressMinute = 0, progressHour = 0;
};
