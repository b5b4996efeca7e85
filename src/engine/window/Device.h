#pragma once

#include <cstdint>
#include <string>

/// Facts about the computer that the game runs on.
namespace engine::Device {

/// The maker's name for the computer, or its processor architecture when it has none.
std::string Model();
std::string OperatingSystem();
int ProcessorCount();
int64_t TotalMemoryBytes();
int64_t AvailableMemoryBytes();
int MemoryMegabytes();

/// Makes the device report this much memory, for trying the game as on a small one. 0 gives the real figure again.
void PretendMemory(int megabytes);

}  // namespace engine::Device
