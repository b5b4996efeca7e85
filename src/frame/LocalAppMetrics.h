#pragma once

#include <optional>
#include <string>

#include "frame/Singleton.h"

/// Counts starts, sessions and scene loads in the preferences.
class LocalAppMetrics : public Singleton<LocalAppMetrics> {
 public:
  static constexpr double PauseDurationForNewSession = 900;                  ///< Seconds.
  static constexpr const char* kLaunchCountKey = "wexo_number_of_launches";  ///< The intro counts there.

  static void Init();

  static int AppStartCount();
  static void SetAppStartCount(int count);
  static int SessionCount();
  static void SetSessionCount(int count);
  static int LocationLoadCount();
  static void SetLocationLoadCount(int count);
  static int GetSceneLoadCount(const std::string& sceneName);
  static void SetSceneLoadCount(const std::string& sceneName, int count);
  static void IncrementSceneLoadCount(const std::string& sceneName);
  /// Whether the start screen was ever loaded after the globe map.
  static bool HasReturnedToStartScreen();

 protected:
  void OnAppPause(bool paused) override;

 private:
  std::optional<UtcTime> timePaused_;
};
