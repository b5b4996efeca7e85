#pragma once

#include "engine/Engine.h"

/// Times as seconds since the start of the year 1, UTC.
namespace KeloServerTimestamp {

inline constexpr std::chrono::sys_days kEpoch{std::chrono::year(1) / 1 / 1};

inline double FromDate(UtcTime time) {
  using Seconds = std::chrono::duration<double>;
  return (Seconds(time.time_since_epoch()) - kEpoch.time_since_epoch()).count();
}
inline double Now() { return FromDate(Time::Utc()); }
inline std::chrono::sys_seconds ToDate(int64_t timestamp) { return kEpoch + std::chrono::seconds(timestamp); }

}  // namespace KeloServerTimestamp
