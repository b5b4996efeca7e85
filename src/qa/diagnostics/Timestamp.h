#pragma once

#include <cstdint>

#include "engine/Engine.h"

/// Dates as counts of seconds since the first of January of the year 1, UTC.
namespace Timestamp {

/// To a tenth of a microsecond.
double Now();
double FromDate(UtcTime date);
UtcTime ToDate(int64_t seconds);

}  // namespace Timestamp
