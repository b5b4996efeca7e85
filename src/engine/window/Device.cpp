/*
 * Answers questions about the computer from the system's own calls and its files under /sys and
 * /proc, asking again on each call. A pretended memory size, kept here, stands in for the real
 * total and also caps the available figure.
 */
#include "engine/window/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <thread>

namespace engine::Device {
namespace {

constexpr int64_t kMegabyte = 1 << 20;

int pretendedMegabytes = 0;

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string Model() {
  std::string model;
  std::ifstream file("/sys/class/dmi/id/product_name");
  std::getline(file, model);
  return model.empty() ? SystemNames().machine : model;
}

std::string OperatingSystem() {
  const utsname names = SystemNames();
  return std::string(names.sysname) + " " + names.release;
}

// hardware_concurrency gives 0 when it cannot tell, hence the floor of one.
int ProcessorCount() { return std::max<int>(std::thread::hardware_concurrency(), 1); }

int64_t TotalMemoryBytes() {
  return pretendedMegabytes > 0 ? pretendedMegabytes * kMegabyte : sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE);
}

int64_t AvailableMemoryBytes() {
  // Free pages alone would leave out the caches that the system gives up on demand.
  std::ifstream file("/proc/meminfo");
  std::string name;
  // Each round reads a label and its number, then skips the unit and the rest of the line.
  for (int64_t kilobytes = 0; file >> name >> kilobytes; file.ignore(std::numeric_limits<int>::max(), '\n')) {
    if (name == "MemAvailable:") return std::min(kilobytes * 1024, TotalMemoryBytes());
  }
  // Reached when the file cannot be read or lacks that entry.
  return std::min(sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE), TotalMemoryBytes());
}

int MemoryMegabytes() { return static_cast<int>(TotalMemoryBytes() / kMegabyte); }

void PretendMemory(int megabytes) { pretendedMegabytes = megabytes; }

}  // namespace engine::Device
