#pragma once

#include <string_view>

namespace ErrorHandlingUtils {

/// Where handled failures are reported. No service is connected to it.
inline void SendDiagnosticsEvent(std::string_view /*title*/, std::string_view /*message*/,
                                 std::string_view /*error*/ = {}) {}

}  // namespace ErrorHandlingUtils
