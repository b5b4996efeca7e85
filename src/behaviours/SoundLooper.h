#pragma once

#include "engine/Engine.h"

class EffectObject;
class PlaySoundLoop;

/// Plays a prop's loop sound a set number of times each time the prop is switched on.
class SoundLooper : public Behaviour {
 public:
  Ref<PlaySoundLoop> Sound;
  int SoundLoops = 3;  ///< Plays of the clip for each switch-on.

  void StartLooping(bool silently, bool remotely);
  void StopLooping(bool silently, bool remotely);
  bool IsLooping() const { return soundLoop_.IsRunning(); }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Routine AllowSound();
  Routine Loop();

  Ref<EffectObject> eo_;
  bool soundAllowed_ = false;  ///< From three frames after activation.
  Routine soundLoop_;          ///< The run of the present switch-on, even when it has ended.
};
