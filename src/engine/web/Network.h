#pragma once

#include <optional>

namespace engine {

enum class Reachability { None, CarrierData, LocalAreaNetwork };

namespace Network {

/// How this device is connected, going by its interfaces. It says nothing of what answers beyond them.
Reachability Reach();
/// Makes `Reach` give a fixed answer, or the device's again.
void Pretend(std::optional<Reachability> reachability);

}  // namespace Network
}  // namespace engine
