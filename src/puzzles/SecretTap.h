#pragma once

#include "engine/Engine.h"
#include "presentation/sound/PlayRandomClip.h"

class TouchInputParser;
struct VTouch;
namespace engine {
class ParticleSystem;
}

/// A spot that looks like nothing, until it has been tapped often enough, quickly enough: then it shows its effect.
class SecretTap : public Behaviour {
 public:
  Ref<TouchInputParser> TouchParser;
  int TimesToTap = 10;
  float TimeWindow = -1;  ///< Seconds from the first counted tap; negative for no limit.
  Ref<ParticleSystem> PlayParticles;
  PlayRandomClip OnParticleDeathAudio;  ///< Whenever particles die.

  float timeFirstTap = 0;
  int timesTapped = 0;
  int prevParticleCount = 0;

  void OnRelease(const VTouch& touch, bool inside);
  void RevealTheSecret();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
};
