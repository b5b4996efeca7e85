#include "qa/diagnostics/LogHandler.h"

#include <thread>

#include "engine/storage/Preferences.h"
#include "frame/ErrorHandlingUtils.h"
#include "kit/reachkit/Facade.h"
#include "qa/diagnostics/LogTrail.h"

void LogHandler::Init() {
  listener_.emplace([mainThread = std::this_thread::get_id()](LogLevel level, const std::string& message) {
    if (std::this_thread::get_id() == mainThread) SendDetailsToCrashLytics(level, message);
  });
}

void LogHandler::SendDetailsToCrashLytics(LogLevel level, const std::string& message) {
  if (level == LogLevel::Error || level == LogLevel::Assert)
    ErrorHandlingUtils::SendDiagnosticsEvent("General Error", message);
  if (level != LogLevel::Exception) return;

  // There is no stack trace to add: the message itself tells where the exception was caught.
  Guarded([&] {
    Kelo::ReachKit::Facade::SendDetailsToCrashLytics(message);
    Kelo::ReachKit::Facade::SendDetailsToCrashLytics(LogTrail::GenerateMessage());
  });
  const bool isFirstOfRun = !Preferences::Has(kAppCrashedKey);
  Preferences::SetString(kAppCrashedKey, message + "\n");
  // The run may not end in good order. But an exception can recur in every frame, which is too often to write.
  if (isFirstOfRun) Preferences::Flush();
}
