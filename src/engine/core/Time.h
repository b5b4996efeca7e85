#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

using UtcTime = std::chrono::system_clock::time_point;

/// Where time comes from. Until `Time::SetClock` it is a virtual clock, which moves only by `Frame::Step` and
/// `Time::Advance`.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Since an arbitrary start; never goes back.
  virtual double Seconds() const = 0;
  virtual UtcTime Utc() const = 0;
  /// Local time less UTC.
  virtual std::chrono::seconds ZoneOffset() const = 0;
};

std::unique_ptr<Clock> MakeSystemClock();

struct DateTime {
  int year, month, day;  ///< Months and days count from 1.
  int hour, minute, second, millisecond;
};

/// All in seconds. Everything but `Real`, `Utc` and `Local` is constant within a frame.
namespace Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kPhysicsDelta = 0.02f;

/// The length of this frame in game time, capped after a stall; `kPhysicsDelta` during a physics step.
float Delta();
float SmoothDelta();
float UnscaledDelta();
/// Game time since launch.
float Now();
float Unscaled();
float SinceSceneLoad();
int FrameCount();
/// How fast game time runs; 1 at launch.
float Scale();
void SetScale(float scale);

/// Since launch, pauses included.
double Real();
UtcTime Utc();
DateTime Local();
DateTime ToLocal(UtcTime time);
DateTime ToDateTime(UtcTime time);

void SetClock(std::unique_ptr<Clock> clock);
/// Moves the virtual clock on.
void Advance(double seconds);
/// Sets the virtual clock's date; its zone is UTC.
void SetVirtualUtc(UtcTime now);

}  // namespace Time

namespace detail {

struct FrameTimes {
  int frame = 0;
  float delta = 1.f / Time::kFramesPerSecond;
  double now = 0;
  double unscaled = 0;
};
extern FrameTimes frameTimes;

void BeginFrameTime();
void RestartSceneTime();
/// The clocks as a launch finds them: no frame run, no time passed, the virtual clock on its first date and the game's
/// pace normal. `Frame::RestartClocks` restarts the frame's reckoning with them.
void RestartClocks();

}  // namespace detail
}  // namespace engine
