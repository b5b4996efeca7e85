#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
class SoundClip;
}  // namespace engine
class DragRotator;
class ResetController;

/// The globe's answer to a finished reset: a fast spin, a sound and sparkles.
class StartScreenGlobeView : public Behaviour {
 public:
  static constexpr float kResetSpinSpeed = 720;  ///< Degrees a second.

  Ref<DragRotator> dragRotator;
  Ref<SoundClip> resetSound;
  Ref<ParticleSystem> resetSparkles;

  void Initialize(Shared<ResetController> controller);
  void OnVudizReset();

 private:
  Shared<ResetController> controller_;
};
