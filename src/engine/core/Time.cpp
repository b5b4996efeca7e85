/*
 * Turns a replaceable clock into frame times. `BeginFrameTime` reads real time once, clamps the
 * step since the last frame, scales it and adds it to the totals that getters such as `Now`
 * return. Real time is the clock's reading less `clockStart`, and adjusting that offset is how the
 * clock can be swapped or restarted.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

#include "engine/math/Math.h"

namespace engine {
namespace {

using namespace std::chrono;

constexpr double kShortestFrame = 1e-5;
constexpr double kLongestFrame = 0.1;
constexpr float kDeltaSmoothing = 0.2f;

class SystemClock final : public Clock {
 public:
  double Seconds() const override { return duration<double>(steady_clock::now() - start_).count(); }
  UtcTime Utc() const override { return system_clock::now(); }
  seconds ZoneOffset() const override {
    // Takes the offset in force at this moment, daylight saving included, or zero if the
    // conversion fails.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    return seconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
  }

 private:
  steady_clock::time_point start_ = steady_clock::now();
};

class VirtualClock final : public Clock {
 public:
  double Seconds() const override { return elapsed; }
  UtcTime Utc() const override { return start + duration_cast<UtcTime::duration>(duration<double>(elapsed)); }
  seconds ZoneOffset() const override { return 0s; }

  double elapsed = 0;
  UtcTime start = sys_days(2026y / June / 15) + 10h + 10min;
};

constinit VirtualClock virtualClock;
constinit const Clock* currentClock = &virtualClock;
double clockStart = 0;
double lastFrameStart = 0;
double sceneStart = 0;
float timeScale = 1;
float unscaledDelta = 1.f / Time::kFramesPerSecond;
float smoothDelta = 1.f / Time::kFramesPerSecond;

}  // namespace

constinit detail::FrameTimes detail::frameTimes;

std::unique_ptr<Clock> MakeSystemClock() { return std::make_unique<SystemClock>(); }

void detail::BeginFrameTime() {
  double now = Time::Real();
  // A frame of 3 seconds counts as 0.1, and one in which the clock stood still as 0.00001, so the
  // length is never zero.
  double elapsed = std::clamp(now - std::exchange(lastFrameStart, now), kShortestFrame, kLongestFrame);
  unscaledDelta = static_cast<float>(elapsed);
  ++frameTimes.frame;
  frameTimes.delta = unscaledDelta * timeScale;
  frameTimes.now += frameTimes.delta;
  frameTimes.unscaled += unscaledDelta;
  smoothDelta = Lerp(smoothDelta, frameTimes.delta, kDeltaSmoothing);
}

void detail::RestartSceneTime() { sceneStart = frameTimes.now; }

void detail::RestartClocks() {
  virtualClock = VirtualClock();
  frameTimes = FrameTimes();
  // Read after the virtual clock is reset, so that `Real` restarts from 0 whichever clock is in
  // use.
  clockStart = currentClock->Seconds();
  lastFrameStart = sceneStart = 0;
  timeScale = 1;
  unscaledDelta = smoothDelta = 1.f / Time::kFramesPerSecond;
}

namespace Time {

float Delta() { return detail::frameTimes.delta; }
float SmoothDelta() { return smoothDelta; }
float UnscaledDelta() { return unscaledDelta; }
float Now() { return static_cast<float>(detail::frameTimes.now); }
float Unscaled() { return static_cast<float>(detail::frameTimes.unscaled); }
float SinceSceneLoad() { return static_cast<float>(detail::frameTimes.now - sceneStart); }
int FrameCount() { return detail::frameTimes.frame; }
float Scale() { return timeScale; }
// Negative scales become 0, and so does NaN, as `max` returns its first argument when the
// comparison fails.
void SetScale(float scale) { timeScale = std::max(0.f, scale); }

double Real() { return currentClock->Seconds() - clockStart; }
UtcTime Utc() { return currentClock->Utc(); }
DateTime Local() { return ToLocal(Utc()); }

DateTime ToLocal(UtcTime time) { return ToDateTime(time + currentClock->ZoneOffset()); }

DateTime ToDateTime(UtcTime time) {
  // `floor` rounds towards the past, where a cast rounds towards zero. Times before 1970 thus get
  // the right day and no negative hours.
  sys_days midnight = floor<days>(time);
  year_month_day date(midnight);
  hh_mm_ss clock(floor<milliseconds>(time - midnight));
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count()),
          static_cast<int>(clock.subseconds().count())};
}

void SetClock(std::unique_ptr<Clock> clock) {
  static auto& owned = *new std::unique_ptr<Clock>;
  // Read from the old clock before it is destroyed, so that `Real` does not jump. If it was 12 and
  // the new clock reads 2, `clockStart` becomes -10 and `Real` is still 12.
  double now = Real();
  owned = std::move(clock);
  currentClock = owned ? owned.get() : &virtualClock;
  clockStart = currentClock->Seconds() - now;
}

void Advance(double seconds) { virtualClock.elapsed += seconds; }
// Shifts the date's start and not `elapsed`, which would move `Seconds` too.
void SetVirtualUtc(UtcTime now) { virtualClock.start += now - virtualClock.Utc(); }

}  // namespace Time
}  // namespace engine
