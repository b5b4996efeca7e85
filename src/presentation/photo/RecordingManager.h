#pragma once

#include "engine/Engine.h"
#include "engine/ui/UiImage.h"

class SceneUI;
class SvgMeshInterface;

/// Filming play is not available: this puts a location's recording screen to rest and removes the record button.
class RecordingManager : public Behaviour {
 public:
  List<Ref<SvgMeshInterface>> LightingObjects;  ///< Drawn without the scene's light.
  Ref<SceneUI> sceneUI;
  Ref<Node> countdown3, countdown2, countdown1;
  Ref<UiImage> overlay;
  Ref<Node> videoPlayback, loadingIndicator, exportingIndicator, clap, success, failed;
  Ref<Node> progress;

  Event<> OnStartRecord, OnExitPreview;

  static bool IsRecordingEnabledInSettings();
  static bool IsRecordFeatureAvailable() { return false; }

  void WiggleRecordingGui();
  void Init() {}

 protected:
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;

 private:
  void ResetRecordingScreen();

  bool hasAskedForMicrophonePermission = false;
};
