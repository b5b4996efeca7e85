#pragma once

#include "presentation/sound/AudioManager.h"

/// The audio manager of a house's room: while the room is furnished, its own music fades in and the room's loops fade
/// out, and back when furnishing ends.
class AudioManagerHomeDesigner : public AudioManager {
 public:
  static constexpr float FADE_TIME = 0.7f;  ///< Seconds for a change of volume of 1.

  /// A loop started through this manager, with what it was started as.
  struct LoopingAudioReference {
    Ref<AudioParams> Audio;
    std::string OriginalClipName;
    float TargetVolume = 1;

    /// Its source has not been given another sound since.
    bool IsValid() const;
  };

  AudioParameters editMusic;

  /// The drop sound of a piece put down where it may stay, or the refusal; never twice within 0.15 s.
  static void PlayItemDropSound(bool validPlace);
  static void PlayItemPickSound();

  void OnEditModeChanged(bool active);
  void PlayAndForget(Ref<AudioParams> request, bool allowDuplicates = false) override;
  const List<LoopingAudioReference>& EnvironmentLoops() const { return environmentLoopingAudio; }

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  Ref<AudioParams> loopingEditAudio;
  List<LoopingAudioReference> environmentLoopingAudio;
  float targetEditVolume = 0;
  float targetEnvironmentVolume = 1;
  bool inEditMode = false;
  static inline float lastItemDropSoundTime = -1;
  static inline float lastItemPickSoundTime = -1;
};
