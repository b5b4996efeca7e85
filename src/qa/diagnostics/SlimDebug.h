#pragma once

#include <fmt/format.h>

#include <string>

/// Plain messages for the log, with no stack trace beside them.
namespace SlimDebug {

void Log(const std::string& message);

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
  Log(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace SlimDebug
