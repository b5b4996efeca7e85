#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"

/// Named stopwatches that add up the time between many begins and ends, and log their totals now and then.
class Metrix : public Behaviour {
 public:
  float LoggingInterval = 10;  ///< Seconds.
  bool Enabled = false;

  static void Begin(const std::string& name);
  static void End(const std::string& name);
  static void Reset(const std::string& name);
  static void ResetAll();
  static void LogTotalTimeSpent();
  /// Seconds; 0 for a name that has none.
  static double TotalTime(const std::string& name);

 private:
  void Tick() override;

  static inline float loggedAt = 0;
  static inline std::map<std::string, float> metrixesStartedAt;
  static inline std::map<std::string, double> metrixesTotalTime;
};
