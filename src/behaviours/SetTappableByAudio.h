#pragma once

#include "engine/Engine.h"

class AudioParams;
class EffectObject;

/// Turns props on while the sound on its node plays, and off when it ends.
class SetTappableByAudio : public Behaviour {
 public:
  List<Ref<EffectObject>> EffectObjectsToTap;

 protected:
  void OnCreate() override;

 private:
  void Tick() override;

  Ref<AudioParams> parameters_;
  bool oldSourceWasNull_ = true;
};
