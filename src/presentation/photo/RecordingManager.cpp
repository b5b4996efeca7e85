/*
 * Clears the recording screen at the first frame, then asks whether the feature is available
 * before it leaves the record button in the scene's UI. The shake of the progress node is there
 * for others to call, as the elevator does when it refuses a ride during a recording.
 */
#include "presentation/photo/RecordingManager.h"

#include "engine/animation/Tweens.h"
#include "engine/storage/Preferences.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "startscreen/SceneUI.h"

DESCRIBE(RecordingManager, Behaviour, LightingObjects, sceneUI, countdown3, countdown2, countdown1, overlay,
         videoPlayback, loadingIndicator, exportingIndicator, clap, success, failed, progress);

namespace {

constexpr const char* kRecordingEnabledKey = "recording_enabled";
constexpr float kWiggleTime = 0.5f;  ///< Seconds.
constexpr float kWiggleDegrees = 4;  ///< Around z alone.
constexpr int kWiggleVibrato = 50;
constexpr float kWiggleRandomness = 90;  ///< Degrees.

}  // namespace

// Counts as enabled until a 0 has been stored, since the default is 1.
bool RecordingManager::IsRecordingEnabledInSettings() { return Preferences::GetInt(kRecordingEnabledKey, 1) != 0; }

void RecordingManager::WiggleRecordingGui() {
  if (progress)
    Tweens::ShakeRotation(progress, kWiggleTime, Vec3(0, 0, kWiggleDegrees), kWiggleVibrato, kWiggleRandomness, false);
}

void RecordingManager::OnFirstFrame() {
  ResetRecordingScreen();
  for (const auto lit : LightingObjects) {
    if (lit) lit->UpdateLightShader(false);
  }
  if (!IsRecordFeatureAvailable() && sceneUI) sceneUI->RemoveRecordButton();
}

void RecordingManager::OnAppPause(bool paused) {
  if (paused) hasAskedForMicrophonePermission = false;
}

void RecordingManager::ResetRecordingScreen() {
  for (const auto number : {countdown3, countdown2, countdown1}) {
    if (!number) continue;
    // A tween still running on the number would write its own scale over the zero set next.
    Tweens::Kill(number);
    number->SetLocalScale(Vec3(0));
  }
  if (overlay) overlay->color = Color::Clear();
  for (const auto shown : {videoPlayback, loadingIndicator, exportingIndicator, clap, success, failed}) {
    // Any of these nodes may be left unassigned in a scene, so each is checked.
    if (shown) shown->SetActive(false);
  }
}
