#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/light/LightSource.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

struct VTouch;
namespace engine {
class VideoPlayer;
}

/// A television. It loops its default clip, switches to another and back when tapped, and plays what other props
/// hand it. Clips are named by their path in the package.
class TvAnimation : public ComponentContainer {
 public:
  static constexpr const char* POWER_OFF_VIDEO = "TvAnimations/PowerOffScreen/PowerOffTVScreen.mp4";

  std::string DefaultVideoFilePath, DefaultVideoFilePathLowEnd;
  std::string TapVideoFilePath;
  PlayRandomClip TurnOnSound, TurnOffSound;
  PlaySoundLoop WhileOnLoop;  ///< After a switch with sound.
  PlaySoundLoop SoundLoop;    ///< Always.
  LightSource LightComponent;
  Ref<Renderer> targetRenderer;  ///< The screen; by default the node's own renderer.
  bool playTurnOffClip = false;

  Ref<VideoPlayer> MediaPlayer;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

  /// With `playSound`, the clip starts when the turn-on sound has ended.
  void PlayDisc(const std::string& videoFilePath, bool playSound = true);
  /// Powers down.
  void StopDisc();
  void PlayOnceVideoAndReturnToNormal(const std::string& videoFilePath);
  /// Drops the clip, and leaves the screen and its light as they are.
  void Unload();

  /// `lowEndPath` on a low-end device, if there is one.
  static const std::string& PathForDevice(const std::string& path, const std::string& lowEndPath);

 private:
  Routine _PlayDisc(std::string videoFilePath, bool playSound);
  void OnRelease(const VTouch& touch, bool inside);
  void OnOnceVideoFinished();
  void PowerOff();
  void WaitForSceneStart();
  Routine PlaySoundDelayed();

  std::string videoPath_;  ///< The default clip, for this device.
  std::string currentVideoFilePath_, interruptVideoFilePath_;
  bool isPlaying_ = false;
  bool waitingToSwitch_ = false;
  bool tapped_ = false;
  Routine switchRoutine_;
};
