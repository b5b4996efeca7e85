/*
 * Adds up the time between Begin and End for each name in static maps, so callers need no
 * instance; an enabled instance logs the totals from its Tick.
 */
#include "qa/diagnostics/Metrix.h"

DESCRIBE(Metrix, Behaviour, LoggingInterval, Enabled);

void Metrix::Begin(const std::string& name) { metrixesStartedAt[name] = Time::Now(); }

void Metrix::End(const std::string& name) {
  const auto started = metrixesStartedAt.find(name);
  if (started == metrixesStartedAt.end()) {
    Log::Info("WHAT? .. could not fined metri named -> {}", name);
    return;
  }
  // Begin at 10, End at 12, Begin at 20 and End at 21 make 3 seconds.
  metrixesTotalTime[name] += Time::Now() - started->second;
}

// The name stays in the log with 0, whereas ResetAll removes it.
void Metrix::Reset(const std::string& name) { metrixesTotalTime[name] = 0; }

void Metrix::ResetAll() { metrixesTotalTime.clear(); }

void Metrix::LogTotalTimeSpent() {
  for (const auto& [name, seconds] : metrixesTotalTime) Log::Info("{} - {} sec", name, seconds);
}

double Metrix::TotalTime(const std::string& name) {
  const auto total = metrixesTotalTime.find(name);
  return total == metrixesTotalTime.end() ? 0 : total->second;
}

void Metrix::Tick() {
  if (!Enabled || Time::Now() - loggedAt <= LoggingInterval) return;
  loggedAt = Time::Now();
  LogTotalTimeSpent();
}
