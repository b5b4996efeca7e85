#pragma once

namespace PerformanceMetrics {

inline constexpr double BYTE_TO_MEGABYTE = 1.0 / (1 << 20);

/// The megabytes in use on the heap.
double GetGCMemoryUsage();
/// The megabytes of the process that are in memory.
double GetMemoryUsage();

}  // namespace PerformanceMetrics
