/*
 * Plays clips on a television, with the sounds and light that go with them. Activation, taps and
 * other classes come in through `PlayDisc`, which cancels a switch that is still waiting and
 * starts `_PlayDisc`; that waits out the turn-on sound and then swaps the clip.
 * `currentVideoFilePath_` names the clip of normal play, and a one-time clip leaves it unchanged
 * so that there is something to return to. `StopDisc` ends play at once or by way of a power-off
 * clip, whose end calls `PowerOff`.
 */
#include "machines/TvAnimation.h"

#include "engine/audio/SoundClip.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoPlayer.h"
#include "frame/BehaviourUpdater.h"
#include "frame/Intro.h"
#include "frame/WaitForScene.h"
#include "placement/TouchInputParser.h"

DESCRIBE(TvAnimation, ComponentContainer, DefaultVideoFilePath, DefaultVideoFilePathLowEnd, TapVideoFilePath,
         TurnOnSound, TurnOffSound, WhileOnLoop, SoundLoop, LightComponent, targetRenderer, playTurnOffClip);

namespace {

constexpr float kSoundLoopDelay = 1;  ///< Seconds after the first frame.

/// Its sound can be played, and has a length to wait for.
bool CanPlay(const PlayRandomClip& sound) {
  return sound.Enabled && (!sound.AudioClips.Empty() || sound.Parameters.Clip);
}

}  // namespace

// Life.

void TvAnimation::OnCreate() {
  AddParts(TurnOnSound, TurnOffSound, WhileOnLoop, SoundLoop, LightComponent);
  ComponentContainer::OnCreate();
  // The renderer set in the scene comes first; the one on this node is the fallback.
  if (!targetRenderer) targetRenderer = GetComponent<Renderer>();
  MediaPlayer = GetComponent<VideoPlayer>();
  if (!MediaPlayer) {
    MediaPlayer = node()->AddComponent<VideoPlayer>([&](VideoPlayer& player) {
      player.Loop = player.AutoPlay = true;
      if (targetRenderer) player.Screens.Add(targetRenderer);
    });
  }
  if (targetRenderer) {
    // Each television draws into a material of its own.
    if (Ref<Material> shared = targetRenderer->SharedMaterial()) targetRenderer->SetSharedMaterial(shared->Copy());
    // The screen stays dark until `_PlayDisc` or a one-time clip enables it.
    targetRenderer->SetEnabled(false);
  }
}

void TvAnimation::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  LightComponent.OnFirstFrame();
  StartRoutine(PlaySoundDelayed());
}

Routine TvAnimation::PlaySoundDelayed() {
  co_await Seconds{kSoundLoopDelay};
  SoundLoop.Play();
}

void TvAnimation::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  LightComponent.OnActivate();
  WaitForScene::WaitForSceneStart.Add(this, &TvAnimation::WaitForSceneStart);
  videoPath_ = PathForDevice(DefaultVideoFilePath, DefaultVideoFilePathLowEnd);
  // The default clip starts without the turn-on sound, and so without its wait.
  if (!isPlaying_ && !videoPath_.empty()) {
    if (MediaPlayer) MediaPlayer->Loop = true;
    PlayDisc(videoPath_, /*playSound=*/false);
  }
  if (Ref<TouchInputParser> parser = GetComponent<TouchInputParser>()) {
    parser->OnRelease.Add(this, &TvAnimation::OnRelease);
  }
}

void TvAnimation::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  LightComponent.OnDeactivate();
  if (Ref<TouchInputParser> parser = GetComponent<TouchInputParser>()) {
    parser->OnRelease.Remove(this, &TvAnimation::OnRelease);
  }
  WaitForScene::WaitForSceneStart.Remove(this, &TvAnimation::WaitForSceneStart);
  isPlaying_ = false;  // The next activation starts the default clip again.
}

void TvAnimation::OnDestroyed() {
  // Stopped first, so that a waiting switch cannot resume on a television that has given up its
  // renderer.
  StopCountedRoutine(switchRoutine_);
  switchRoutine_ = {};
  if (targetRenderer) targetRenderer->SetSharedMaterial({});
  targetRenderer = {};
  ComponentContainer::OnDestroyed();
}

void TvAnimation::ManagedTick() {
  if (LightComponent.isTurnedOn) LightComponent.Tick();
}

const std::string& TvAnimation::PathForDevice(const std::string& path, const std::string& lowEndPath) {
  // A low-end device without a path of its own falls back to the normal one.
  return Intro::IsLowEndDevice && !lowEndPath.empty() ? lowEndPath : path;
}

// Clips.

void TvAnimation::PlayDisc(const std::string& videoFilePath, bool playSound) {
  if (MediaPlayer) MediaPlayer->OnEnded.Remove(this, &TvAnimation::PowerOff);  // A power-down that is cut short.
  if (switchRoutine_.IsRunning()) {
    // The switch that waited gives way to this one.
    StopCountedRoutine(switchRoutine_);
    TurnOnSound.Stop();
    WhileOnLoop.Stop();
    // The stopped routine can no longer clear this itself.
    waitingToSwitch_ = false;
  }
  switchRoutine_ = StartCountedRoutine(_PlayDisc(videoFilePath, playSound));
  LightComponent.TurnOn();
}

// Takes the path by value, because the routine can wait for seconds and the caller's string may
// have changed or gone by then. The path must not be empty; `OnActivate` and `OnRelease` check
// that before they call.
Routine TvAnimation::_PlayDisc(std::string videoFilePath, bool playSound) {
  if (videoFilePath.empty()) throw Fault("videopath is empty!");
  waitingToSwitch_ = true;
  if (playSound) {
    if (CanPlay(TurnOnSound)) {
      TurnOnSound.Play();
      const Ref<AudioParams> sound = TurnOnSound.GetAudioParams();
      const Ref<SoundClip> clip = sound ? sound->Clip() : nullptr;
      // The old clip plays on during this wait, and `OnRelease` ignores taps: a turn-on sound of
      // 1.5 seconds delays the switch by as much.
      if (clip) co_await Seconds{clip->Length()};
      TurnOffSound.Stop();
    }
    WhileOnLoop.Play();
  } else {
    TurnOnSound.Stop();
    WhileOnLoop.Stop();
  }
  // `Unload` also empties `currentVideoFilePath_`, so the same test below still holds and the new
  // clip is loaded. When the path is the one already loaded, both are skipped and the clip simply
  // plays.
  if (videoFilePath != currentVideoFilePath_) Unload();
  isPlaying_ = true;
  if (targetRenderer) targetRenderer->SetEnabled(true);
  if (videoFilePath != currentVideoFilePath_) {
    currentVideoFilePath_ = videoFilePath;
    if (MediaPlayer) MediaPlayer->Load(videoFilePath);
  }
  if (MediaPlayer) MediaPlayer->Play();
  waitingToSwitch_ = false;
  switchRoutine_ = {};
}

void TvAnimation::Unload() {
  if (MediaPlayer) {
    MediaPlayer->Stop();
    MediaPlayer->Unload();
  }
  currentVideoFilePath_.clear();
}

void TvAnimation::StopDisc() {
  if (targetRenderer) targetRenderer->SetEnabled(false);
  if (!isPlaying_) return;
  // Without a power-off clip the loaded video and its path are kept, so playing the same path
  // again needs no new load.
  if (!playTurnOffClip || !MediaPlayer) {
    isPlaying_ = false;
    LightComponent.TurnOff();
    if (MediaPlayer) MediaPlayer->Stop();
    return;
  }
  // Forgets the path as well, because the power-off clip takes its place in the player; the next
  // `PlayDisc` then loads its clip even if it is the same as before.
  Unload();
  MediaPlayer->Load(POWER_OFF_VIDEO);
  MediaPlayer->Play();
  // Removed before it is added, so that a second `StopDisc` during the power-off clip does not
  // subscribe twice.
  MediaPlayer->OnEnded.Remove(this, &TvAnimation::PowerOff);
  MediaPlayer->OnEnded.Add(this, &TvAnimation::PowerOff);
}

void TvAnimation::PowerOff() {
  // Left subscribed, it would switch the television off at the end of a later clip.
  if (MediaPlayer) MediaPlayer->OnEnded.Remove(this, &TvAnimation::PowerOff);
  isPlaying_ = false;
  LightComponent.TurnOff();
  if (MediaPlayer) MediaPlayer->Stop();
}

// Plays a clip once and then goes back to the one before. `currentVideoFilePath_` is deliberately
// not updated: `OnOnceVideoFinished` reloads from it.
void TvAnimation::PlayOnceVideoAndReturnToNormal(const std::string& videoFilePath) {
  if (targetRenderer) targetRenderer->SetEnabled(true);
  interruptVideoFilePath_ = videoFilePath;
  if (!MediaPlayer) return;
  if (currentVideoFilePath_ != videoFilePath) {
    MediaPlayer->Stop();
    MediaPlayer->Unload();
  }
  MediaPlayer->OnEnded.Remove(this, &TvAnimation::OnOnceVideoFinished);
  MediaPlayer->OnEnded.Add(this, &TvAnimation::OnOnceVideoFinished);
  // A looping clip would start over where this one has to end and hand back.
  MediaPlayer->Loop = false;
  MediaPlayer->Load(videoFilePath);
  MediaPlayer->Play();
}

void TvAnimation::OnOnceVideoFinished() {
  if (!MediaPlayer) return;
  if (currentVideoFilePath_ != interruptVideoFilePath_) {
    MediaPlayer->Stop();
    MediaPlayer->Unload();
  }
  // Normal clips loop, so this is undone before the earlier one is loaded again.
  MediaPlayer->Loop = true;
  MediaPlayer->OnEnded.Remove(this, &TvAnimation::OnOnceVideoFinished);
  if (currentVideoFilePath_.empty()) return;  // There was nothing playing before.
  MediaPlayer->Load(currentVideoFilePath_);
  MediaPlayer->Play();
}

// Taps and scene changes.

void TvAnimation::OnRelease(const VTouch& /*touch*/, bool /*inside*/) {
  if (waitingToSwitch_) return;
  if (tapped_) {
    tapped_ = false;
    if (videoPath_.empty()) return StopDisc();
    PlayDisc(videoPath_, /*playSound=*/false);
    if (CanPlay(TurnOffSound)) TurnOffSound.Play();
    return;
  }
  tapped_ = true;
  if (TapVideoFilePath.empty()) return StopDisc();
  PlayDisc(TapVideoFilePath, /*playSound=*/true);
}

void TvAnimation::WaitForSceneStart() {
  StopCountedRoutine(switchRoutine_);
  switchRoutine_ = {};
}
