#pragma once

#include "engine/Engine.h"
#include "presentation/sound/PlaySoundLoop.h"

class EffectObject;

/// Plays a prop's loop sound a set number of times each time the prop is switched on.
class SoundLooper : public Behaviour {
 public:
  PlaySoundLoop Sound;  ///< A part of the prop on its node, made with it.
  int SoundLoops = 3;   ///< Plays of the clip for each switch-on.

  void StartLooping(bool silently, bool remotely);
  void StopLooping(bool silently, bool remotely);
  bool IsLooping() const { return soundLoop_.IsRunning(); }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Routine AllowSound();
  Routine Loop();

  Ref<EffectObject> eo_;
  bool soundAllowed_ = false;  ///< From three frames after activation.
  Routine soundLoop_;          ///< The run of the present switch-on, even when it has ended.
};
