#pragma once

#include "engine/Engine.h"

class EffectObject;
namespace engine {
class ParticleSystem;
}

/// A launcher of three buttons: each lights its fuse, sends up its rocket, and is ready again a while later.
class FireworksController : public Behaviour {
 public:
  Ref<EffectObject> button1, button2, button3;
  Ref<ParticleSystem> singleFireworkParticles1, singleFireworkParticles2, singleFireworkParticles3;
  Ref<ParticleSystem> fuseParticles1, fuseParticles2, fuseParticles3;
  float effectDelay = 0;       ///< Seconds of fuse before the rocket.
  float buttonResetDelay = 0;  ///< Seconds after the rocket before the button is ready.

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  struct Launcher {
    Ref<EffectObject> button;
    Ref<ParticleSystem> firework, fuse;
  };

  void OnButton1(bool /*silently*/, bool /*remotely*/) { Launch(0); }
  void OnButton2(bool /*silently*/, bool /*remotely*/) { Launch(1); }
  void OnButton3(bool /*silently*/, bool /*remotely*/) { Launch(2); }
  void Launch(int index);
  Routine LaunchRoutine(int index);
  Launcher LauncherAt(int index) const;
  void SetReady(Ref<EffectObject> button, bool ready);
};
