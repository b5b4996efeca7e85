#pragma once

#include <map>
#include <string>

/// How long one tool ran, over all its starts and stops. Seconds from `Timestamp::Now`.
class ToolTime {
 public:
  void Start();
  void Stop();
  double GetDuration() const { return duration; }

  double startTime = 0;
  double duration = 0;
};

/// The tools that ran in one scene, and how long the scene took.
class SceneTime {
 public:
  /// Warns when the tool has run in this scene already.
  void Start(const std::string& tool);
  void Stop(const std::string& tool);
  std::string Report() const;

  std::map<std::string, ToolTime> toolTimes;
  double startTime = 0;
  double duration = 0;
};

/// A timing report of a long job made of tools that run in scenes.
class BuildTime {
 public:
  explicit BuildTime(std::string tag) : tag(std::move(tag)) {}

  void Start();
  void StartTool(const std::string& tool, bool warn = true);
  void StopTool(const std::string& tool);
  void StartScene(const std::string& scene, const std::string& tool);
  void StopScene(const std::string& scene, const std::string& tool);
  /// Logs the report.
  void Stop();
  std::string Report() const;

  std::map<std::string, SceneTime> sceneTimes;
  std::map<std::string, ToolTime> toolTimes;
  double startTime = 0;
  double duration = 0;
  std::string tag;
};
