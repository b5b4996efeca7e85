#pragma once

#include "engine/Engine.h"
#include "engine/audio/SoundSource.h"
#include "presentation/sound/IBeatListener.h"

/// Counts the beats of the song on its node's sound source.
class MusicBeats : public Behaviour {
 public:
  int LoopsInSong = 4;
  int BeatsInLoop = 8;

  Ref<SoundSource> audioSource;
  int Time = 0;                ///< Samples into the current loop.
  float DoubleBeatLength = 0;  ///< Samples.

  /// A reset or a pause holds the music, so its silence is meant.
  static inline bool tempDisabled = false;

  void AddListener(Ref<IBeatListener> listener) { listeners.Add(listener); }
  void RemoveListener(Ref<IBeatListener> listener) { listeners.Remove(listener); }
  /// Stops the song, and starts it from its beginning after `delay` seconds.
  void DoReset(float delay);
  void Pause(bool pause);

 protected:
  void OnFirstFrame() override;
  void Tick() override;
  /// In every frame in which music is allowed.
  virtual void OnUpdate() {}
  /// Before the listeners hear of it.
  virtual void Beat(int /*beat*/) {}
  Routine ResetRoutine(float delay);

  int loopLength = 0;  ///< Samples.
  int beatLength = 0;
  int currentBeat = 0;  ///< The one that comes next.

 private:
  void CountBeat();

  List<Ref<IBeatListener>> listeners;
};
