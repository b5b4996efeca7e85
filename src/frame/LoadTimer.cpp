/*
 * Times a scene load with one stopwatch, which `StopLoadTimer` reads once its first frame has
 * ended.
 */
#include "frame/LoadTimer.h"

#include "frame/Stopwatch.h"

DESCRIBE(StopLoadTimer, Behaviour);

static Stopwatch sceneLoadStopwatch;

void LoadTimer::Start() { sceneLoadStopwatch.Start(); }

int64_t LoadTimer::Stop() {
  // The exchange reads and resets in one step; 1.5 seconds give 1500.
  return static_cast<int64_t>(std::exchange(sceneLoadStopwatch, {}).ElapsedSeconds() * 1000);
}

void StopLoadTimer::OnFirstFrame() { StartRoutine(StopAtEndOfFrame()); }

Routine StopLoadTimer::StopAtEndOfFrame() {
  co_await EndOfFrame();
  Log::Info("***** Total loading time: {} *****", LoadTimer::Stop());
  Destroy(node());
}
