/*
 * Reports the start screen's opening on the component's first frame and its closing, with the time
 * spent, on destruction. The two functions share the entry time through a file-level variable, so
 * Exit depends on an earlier Entry.
 */
#include "startscreen/RidoVarirTracking.h"

#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "kit/reachkit/Facade.h"

DESCRIBE(RidoVarirTrackingManager, Behaviour);

namespace RidoVarirTracking {
namespace {

/// Game seconds of the last entry; below 0 before the first.
float startScreenTimeSpent = -1;

}  // namespace

void Entry(const std::string& sceneName) {
  startScreenTimeSpent = Time::Now();
  Kelo::ReachKit::Facade::TrackEvent("dqx_startscreen_entry", {{"source", sceneName}},
                                     !PlaysetPlugin::HasCustomTrackingPrefix());
}

void Exit() {
  if (startScreenTimeSpent < 0) return;
  // The cast drops the fraction: a stay of 12.9 seconds is reported as 12.
  const int seconds = static_cast<int>(Time::Now() - startScreenTimeSpent);
  Kelo::ReachKit::Facade::TrackEvent("dqx_startscreen_exit", {{"Time", seconds}},
                                     !PlaysetPlugin::HasCustomTrackingPrefix());
}

}  // namespace RidoVarirTracking

void RidoVarirTrackingManager::OnFirstFrame() { RidoVarirTracking::Entry(LoadingManager::PreviousSceneName); }

void RidoVarirTrackingManager::OnDestroyed() { RidoVarirTracking::Exit(); }
