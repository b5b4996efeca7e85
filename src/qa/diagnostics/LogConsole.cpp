/*
 * Turns log messages into rows of a panel. A message is split and queued under a lock on the
 * thread that logged it; TakeQueued then moves the queue into the kept logs, and UpdateLog builds
 * the rows that are still lacking. The listener lives only between activation and deactivation.
 */
#include "qa/diagnostics/LogConsole.h"

#include "engine/ui/UiButton.h"

DESCRIBE(LogConsole, Behaviour, contentPanel, LogButtonTemplate);
DESCRIBE_METHODS(LogConsole, HideStackTrace, ClearLogs);

namespace {

/// The first line is the message; what follows, such as where an exception was caught, is its trace.
LogConsole::Log Split(LogLevel level, const std::string& text) {
  // "Failed\nat A\nat B" gives the message "Failed" and the trace "at A\nat B".
  const size_t end = text.find('\n');
  if (end == std::string::npos) return {text, "", LogTypeOf(level)};
  return {text.substr(0, end), text.substr(end + 1), LogTypeOf(level)};
}

}  // namespace

void LogConsole::OnActivate() {
  // Set before the listener exists, because HandleLog compares against it from the first message
  // on.
  mainThread_ = std::this_thread::get_id();
  listener_.emplace([self = Ref<LogConsole>(this)](LogLevel level, const std::string& message) {
    // The listener goes with the console's deactivation, so the console outlives every call.
    self.Get()->HandleLog(level, message);
  });
}

void LogConsole::OnDeactivate() {
  // The listener goes first, so that nothing new is queued after the clearing.
  listener_.reset();
  std::scoped_lock lock(queueLock_);
  queued_.clear();
}

void LogConsole::HandleLog(LogLevel level, const std::string& message) {
  {
    // The lock must end with this block: TakeQueued locks the same mutex, which cannot be taken
    // twice by one thread.
    std::scoped_lock lock(queueLock_);
    queued_.push_back(Split(level, message));
  }
  if (std::this_thread::get_id() == mainThread_) TakeQueued();
}

void LogConsole::Tick() { TakeQueued(); }

void LogConsole::TakeQueued() {
  std::vector<Log> arrived;
  {
    std::scoped_lock lock(queueLock_);
    // The swap empties the queue in one step, so rows are built without the lock and other threads
    // hardly wait.
    arrived.swap(queued_);
  }
  if (arrived.empty()) return;
  logs.insert(logs.end(), arrived.begin(), arrived.end());
  UpdateLog();
}

void LogConsole::UpdateLog() {
  // The messages stay in the logs, and a later call that finds both nodes gives them their rows.
  if (!LogButtonTemplate || !contentPanel) return;
  for (const Log& log : logs) {
    // Only the message is compared: a repeat with another trace adds no row, and the first trace
    // stays.
    const bool shown = std::ranges::any_of(
        qaLogs, [&](const Ref<QALogButton>& row) { return row && row->GetErrorMessage() == log.message; });
    if (shown) continue;
    const Ref<Node> row = Instantiate(LogButtonTemplate, contentPanel);
    row->Name = log.message;
    row->SetActive(true);
    const Ref<QALogButton> button = row->GetComponent<QALogButton>();
    if (!button) continue;
    button->Set(row->GetComponentInChildren<UiButton>(), log.message, log.stackTrace, log.type);
    qaLogs.Add(button);
  }
}

void LogConsole::HideStackTrace() {
  for (const Ref<QALogButton>& row : qaLogs) {
    if (row) row->HideText();
  }
}

void LogConsole::ClearLogs() {
  for (const Ref<QALogButton>& row : qaLogs) {
    if (row) Destroy(row->node());
  }
  qaLogs.Clear();
  // Must be empty before UpdateLog, which would otherwise build the rows again.
  logs.clear();
  UpdateLog();
}
