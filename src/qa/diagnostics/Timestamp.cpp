#include "qa/diagnostics/Timestamp.h"

namespace Timestamp {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// The days from the first of January of the year 1 to that of 1970, in the proleptic Gregorian calendar.
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::chrono::seconds kUnixEpoch{kDaysBeforeUnixEpoch * 86'400};
constexpr double kTicksPerSecond = 1e7;

}  // namespace

double Now() { return FromDate(Time::Utc()); }

double FromDate(UtcTime date) {
  // In ticks, which reach to the year 1 where nanoseconds would not.
  const Ticks ticks = std::chrono::duration_cast<Ticks>(date.time_since_epoch()) + Ticks(kUnixEpoch);
  return static_cast<double>(ticks.count()) / kTicksPerSecond;
}

UtcTime ToDate(int64_t seconds) {
  return UtcTime(std::chrono::duration_cast<UtcTime::duration>(std::chrono::seconds(seconds) - kUnixEpoch));
}

}  // namespace Timestamp
