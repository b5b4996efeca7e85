#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace engine {
class UiRect;
class UiText;
}  // namespace engine

/// A scrolling list of the last 250 messages of the log, which any thread may write. The newest is selected, with
/// its trace shown.
class LogViewer : public Behaviour {
 public:
  struct LogEntryView {
    std::string Log;
    std::string Stack;
    LogLevel Type = LogLevel::Info;
    Ref<Node> Go;
  };

  static constexpr int kMostEntries = 250;
  static constexpr int kMostIntakePerFrame = 1000;

  Ref<engine::UiRect> Content;
  // The kinds' icons, as colours of a dot.
  Color Log, Warning, Error;
  Ref<Node> LogEntryTemplate;
  Ref<engine::UiText> StackTraceText;

  /// From any thread.
  void HandleLog(LogLevel level, const std::string& message);
  const std::deque<LogEntryView>& Entries() const { return logViewList; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
  void InstantiateQueued();
  void LayOut();

  static inline std::mutex _lockObject;
  std::deque<LogEntryView> logViewList;
  std::deque<LogEntryView> instantiateQueue;
  int entries = 0;
  std::optional<size_t> layoutNode;  ///< Of `logViewList`: laid out up to here.
  std::atomic<bool> reachedEnd = false;
  std::optional<LogListener> listener_;
};
