/*
 * Reports the process's memory use in megabytes, from the allocator and from Linux's proc file
 * system.
 */
#include "frame/PerformanceMetrics.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

double PerformanceMetrics::GetGCMemoryUsage() {
  struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) * BYTE_TO_MEGABYTE;
}

double PerformanceMetrics::GetMemoryUsage() {
  long pages = 0, resident = 0;
  // The file counts in pages, hence the page size below. An unreadable file gives 0.
  if (!(std::ifstream("/proc/self/statm") >> pages >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) * BYTE_TO_MEGABYTE;
}
