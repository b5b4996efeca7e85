#pragma once

#include "engine/Engine.h"

class EffectObject;
namespace engine {
class ParticleSystem;
}

/// Sparkles to be found, until any of its buttons is first tapped; its switch remembers that for good.
class ShowParticlesUntilTap : public Behaviour {
 public:
  Ref<EffectObject> showHideController;  ///< Its switch is on once a button was tapped.
  Ref<ParticleSystem> particles;
  List<Ref<EffectObject>> buttons;

  void StatelessTapped();
  void Tapped(bool silently, bool remotely);

 protected:
  void OnFirstFrame() override;
  void OnDeactivate() override;
};
