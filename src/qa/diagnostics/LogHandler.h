#pragma once

#include <optional>
#include <string>

#include "engine/core/Log.h"

/// Reports logged errors, and hands exceptions to the crash reporter and to the next launch.
class LogHandler {
 public:
  static constexpr const char* kAppCrashedKey = "appCrashedEvent";

  void Init();

 private:
  static void SendDetailsToCrashLytics(engine::LogLevel level, const std::string& message);

  std::optional<engine::LogListener> listener_;
};
