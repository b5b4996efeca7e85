#include "frame/PerformanceMetrics.h"

#include <malloc.h>

double PerformanceMetrics::GetGCMemoryUsage() {
  struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) * BYTE_TO_MEGABYTE;
}
