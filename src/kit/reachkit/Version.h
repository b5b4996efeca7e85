#pragma once

#include <string>

/// The parents' section's own versions, oldest first.
namespace Kelo::ReachKit::Version {

inline constexpr const char* History[] = {"1.0.0", "2.0.1", "2.1.0", "2.2.0", "2.2.1", "2.2.2",
                                          "2.2.3", "2.2.4", "2.2.5", "2.2.6", "2.3.0", "2.3.1"};
inline std::string Current() { return std::end(History)[-1]; }

}  // namespace Kelo::ReachKit::Version
