#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "qa/panel/QALogButton.h"

/// The console page of the QA panel: a row for each distinct message of the log, whose tap shows the rest of it.
class LogConsole : public Behaviour {
 public:
  struct Log {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
  };

  List<Ref<QALogButton>> qaLogs;
  std::vector<Log> logs;
  Ref<Node> contentPanel;
  Ref<Node> LogButtonTemplate;

  /// From any thread. On the main thread the rows are built at once; otherwise in the next frame.
  void HandleLog(LogLevel level, const std::string& message);
  void HideStackTrace();
  void ClearLogs();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
  void TakeQueued();
  void UpdateLog();

  std::optional<LogListener> listener_;
  std::thread::id mainThread_;
  std::mutex queueLock_;
  std::vector<Log> queued_;
};
