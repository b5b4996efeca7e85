/*
 * Shows log messages as a list of rows in two stages. HandleLog splits and queues a message under
 * the lock; each Tick first turns queued messages into entries, dropping the oldest beyond the
 * limit, and then lays out those not yet placed. An index marks how far the layout has come, and a
 * flag tells whether it has reached the end.
 */
#include "qa/diagnostics/LogViewer.h"

#include "engine/ui/UiRect.h"
#include "qa/diagnostics/LogEntry.h"

DESCRIBE(LogViewer, Behaviour, Content, Log, Warning, Error, LogEntryTemplate, StackTraceText);

constexpr float kScrollPastEnd = 100;  ///< Canvas units.

namespace {

bool IsError(LogLevel level) {
  return level == LogLevel::Error || level == LogLevel::Assert || level == LogLevel::Exception;
}

}  // namespace

void LogViewer::OnActivate() {
  listener_.emplace([self = Ref<LogViewer>(this)](LogLevel level, const std::string& message) {
    self.Get()->HandleLog(level, message);
  });
}

void LogViewer::OnDeactivate() { listener_.reset(); }

void LogViewer::HandleLog(LogLevel level, const std::string& message) {
  const size_t end = message.find('\n');
  LogEntryView entry{message.substr(0, end), end == std::string::npos ? "" : message.substr(end + 1), level, {}};
  std::scoped_lock lock(_lockObject);
  instantiateQueue.push_back(std::move(entry));
  reachedEnd = false;
}

void LogViewer::Tick() {
  InstantiateQueued();
  LayOut();
}

void LogViewer::InstantiateQueued() {
  std::scoped_lock lock(_lockObject);
  for (int taken = 0; taken < kMostIntakePerFrame && !instantiateQueue.empty(); ++taken) {
    // Counts every message ever taken in, not the present ones: from the 251st on, each new entry
    // pushes out the oldest.
    if (++entries > kMostEntries && !logViewList.empty()) {
      Destroy(logViewList.front().Go);
      logViewList.pop_front();
      // Removing the front shifts all places by one, so 249 becomes 248. At 0 the marked entry
      // itself is gone, and the layout starts again from the front.
      if (layoutNode) layoutNode = *layoutNode > 0 ? std::optional(*layoutNode - 1) : std::nullopt;
    }
    LogEntryView entry = std::move(instantiateQueue.front());
    instantiateQueue.pop_front();
    if (LogEntryTemplate) {
      entry.Go = Instantiate(LogEntryTemplate);
      entry.Go->KeepAcrossScenes();
    }
    logViewList.push_back(std::move(entry));
    // LayOut may have set the flag since HandleLog cleared it, so it is cleared again for the new
    // entry.
    reachedEnd = false;
  }
}

void LogViewer::LayOut() {
  if (logViewList.empty()) return;
  if (!layoutNode || !logViewList[*layoutNode].Go) layoutNode = 0;
  // Begins with the entry placed last, which is set up once more before the walk goes on to the
  // new ones.
  while (!reachedEnd) {
    LogEntryView& entry = logViewList[*layoutNode];
    const Ref<LogEntry> view = entry.Go ? entry.Go->GetComponent<LogEntry>() : Ref<LogEntry>();
    if (view) {
      const Color icon = entry.Type == LogLevel::Info ? Log : entry.Type == LogLevel::Warning ? Warning : Error;
      view->Setup(entry.Log, icon, IsError(entry.Type), StackTraceText, entry.Stack);
    }
    if (entry.Go && Content) entry.Go->SetParent(Content->node(), Keep::LocalPose);
    if (*layoutNode + 1 < logViewList.size()) {
      ++*layoutNode;
    } else {
      reachedEnd = true;
    }
    // In a walk over several entries this holds for the last but one and then for the last, so the
    // newest ends up selected.
    if (*layoutNode + 1 == logViewList.size()) {
      if (view) view->SetStackTraceText();
      if (Content) Content->SetAnchoredPosition({Content->AnchoredPosition().x, Content->Size().y + kScrollPastEnd});
    }
  }
}
