/*
 * Times a long job at three levels: tools over the whole job, scenes, and the tools inside each
 * scene. StartScene and StopScene drive the job-wide tool record and the scene's own record
 * together, so one pair of calls feeds both parts of the report. Start empties all records and has
 * to come before the rest; Stop fixes the total and logs the report.
 */
#include "qa/diagnostics/BuildTime.h"

#include "engine/Engine.h"
#include "qa/diagnostics/SlimDebug.h"
#include "qa/diagnostics/Timestamp.h"

namespace {

std::string LocalDateAndTime() {
  const DateTime now = Time::Local();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                     now.second);
}

/// The record of a name, made when it is missing; with `warn`, an existing one is warned of.
ToolTime& RecordOf(std::map<std::string, ToolTime>& records, const std::string& tool, bool warn) {
  // An existing record comes back untouched, so a tool that starts again goes on adding to its
  // earlier duration.
  const auto [record, added] = records.try_emplace(tool);
  if (!added && warn) Log::Warning("running {} more than once", tool);
  return record->second;
}

}  // namespace

void ToolTime::Start() { startTime = Timestamp::Now(); }

// Adds to what earlier runs left: runs of 2 s and 3 s give 5 s. Each Stop needs its own Start,
// since startTime stays as it was.
void ToolTime::Stop() { duration += Timestamp::Now() - startTime; }

void SceneTime::Start(const std::string& tool) {
  RecordOf(toolTimes, tool, true).Start();
  startTime = Timestamp::Now();
}

void SceneTime::Stop(const std::string& tool) {
  if (const auto record = toolTimes.find(tool); record != toolTimes.end()) {
    record->second.Stop();
  } else {
    Log::Warning("trying to stop {} that has not been started", tool);
  }
  // Tools that run one after another add up here, and the pause between them is not counted.
  duration += Timestamp::Now() - startTime;
}

std::string SceneTime::Report() const {
  std::string report = fmt::format("Total: {:.2f}s\n", duration);
  for (const auto& [tool, time] : toolTimes) report += fmt::format("\t\t- {}: {:.2f}s\n", tool, time.GetDuration());
  return report;
}

void BuildTime::Start() {
  SlimDebug::LogFormat("[{1}] Timing starting at {0}", LocalDateAndTime(), tag);
  sceneTimes.clear();
  toolTimes.clear();
  startTime = Timestamp::Now();
}

void BuildTime::StartTool(const std::string& tool, bool warn) { RecordOf(toolTimes, tool, warn).Start(); }

void BuildTime::StopTool(const std::string& tool) {
  const auto record = toolTimes.find(tool);
  if (record == toolTimes.end()) {
    Log::Warning("trying to stop {} that has not been started", tool);
    return;
  }
  record->second.Stop();
}

void BuildTime::StartScene(const std::string& scene, const std::string& tool) {
  // No warning here, because one tool may well run in many scenes. The scene's own record still
  // warns when the tool repeats within that scene.
  StartTool(tool, false);
  sceneTimes[scene].Start(tool);
}

void BuildTime::StopScene(const std::string& scene, const std::string& tool) {
  // Comes before the scene lookup, so the job-wide time is kept even when the scene is unknown.
  StopTool(tool);
  const auto record = sceneTimes.find(scene);
  if (record == sceneTimes.end()) {
    Log::Warning("trying to stop {} that has not been started", scene);
    return;
  }
  record->second.Stop(tool);
}

void BuildTime::Stop() {
  // Assigned, not added, as the job is one span from Start. It must be set before Report, which
  // prints it.
  duration = Timestamp::Now() - startTime;
  SlimDebug::Log(Report());
}

std::string BuildTime::Report() const {
  std::string report =
      fmt::format("[{2}] Timing finished at: {0} duration {1:.2f}s\n", LocalDateAndTime(), duration, tag);
  report += "Tools:\n";
  for (const auto& [tool, time] : toolTimes) report += fmt::format("\t-{}: {:.2f}s\n", tool, time.GetDuration());
  report += "Scenes:\n";
  for (const auto& [scene, time] : sceneTimes) report += fmt::format("\t-{}: {}\n", scene, time.Report());
  return report;
}
