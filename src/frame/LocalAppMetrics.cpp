/*
 * Keeps usage counters in Preferences, so that they outlast the process. Init carries over an
 * older launch count once and then counts the current start. Scene loads are counted by name and,
 * for locations, in a total as well, while OnAppPause counts sessions from the length of a pause.
 */
#include "frame/LocalAppMetrics.h"

#include "engine/storage/Preferences.h"
#include "frame/PlaysetPlugin.h"

DESCRIBE(LocalAppMetrics, Behaviour);

constexpr const char* kAppStartCountKey = "app_start_count";
constexpr const char* kSessionCountKey = "session_count";
constexpr const char* kLocationLoadCountKey = "location_load_count";
constexpr const char* kSceneLoadCountPrefix = "scene_load_count_";
constexpr const char* kHasReturnedKey = "has_returned_to_start_screen";

void LocalAppMetrics::Init() {
  I();
  // The missing key marks the first run with these counters. An install with 3 earlier launches
  // begins at 3 sessions and 3 starts, and the line after this block makes it 4 starts.
  if (!Preferences::Has(kAppStartCountKey)) {
    int launches = Preferences::GetInt(kLaunchCountKey);
    SetSessionCount(launches);
    SetAppStartCount(launches);
  }
  SetAppStartCount(AppStartCount() + 1);
}

int LocalAppMetrics::AppStartCount() { return Preferences::GetInt(kAppStartCountKey); }
void LocalAppMetrics::SetAppStartCount(int count) { Preferences::SetInt(kAppStartCountKey, count); }

int LocalAppMetrics::SessionCount() { return Preferences::GetInt(kSessionCountKey); }
void LocalAppMetrics::SetSessionCount(int count) { Preferences::SetInt(kSessionCountKey, count); }

int LocalAppMetrics::LocationLoadCount() { return Preferences::GetInt(kLocationLoadCountKey); }
void LocalAppMetrics::SetLocationLoadCount(int count) { Preferences::SetInt(kLocationLoadCountKey, count); }

int LocalAppMetrics::GetSceneLoadCount(const std::string& sceneName) {
  return Preferences::GetInt(kSceneLoadCountPrefix + sceneName);
}

void LocalAppMetrics::SetSceneLoadCount(const std::string& sceneName, int count) {
  Preferences::SetInt(kSceneLoadCountPrefix + sceneName, count);
}

void LocalAppMetrics::IncrementSceneLoadCount(const std::string& sceneName) {
  SetSceneLoadCount(sceneName, GetSceneLoadCount(sceneName) + 1);
  // A name without a registered scene still gets its own count, but touches neither the location
  // total nor the returned flag.
  if (Shared<PlaysetScene> scene = PlaysetPlugin::GetPlaysetScene(sceneName)) {
    if (scene->IsLocation()) SetLocationLoadCount(LocationLoadCount() + 1);
    // The flag is only ever set here, never cleared, so one return is remembered for good.
    if (sceneName.find("Start") != std::string::npos && GetSceneLoadCount(PlaysetPlugin::GLOBAL_MAP) > 0)
      Preferences::SetInt(kHasReturnedKey, 1);
  }
  Preferences::Flush();
}

bool LocalAppMetrics::HasReturnedToStartScreen() { return Preferences::GetInt(kHasReturnedKey) == 1; }

void LocalAppMetrics::OnAppPause(bool paused) {
  if (paused) {
    timePaused_ = Time::Utc();
  } else if (!timePaused_ || Time::Utc() - *timePaused_ > std::chrono::duration<double>(PauseDurationForNewSession)) {
    SetSessionCount(SessionCount() + 1);
  }
}
