#pragma once

#include "objects/EventAreaBase.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

namespace engine {
class ParticleSystem;
}

/// An area that answers food passing through it, such as a grill or a bubbling pot: each food in it gets an effect
/// in its own colours, with a sound as it comes and a loop while any is inside.
class FoodReactArea : public EventAreaBase {
 public:
  static constexpr int kMaxEffects = 6;

  Ref<Node> particleSystem;  ///< Its first system takes the food's first colour, that one's children its second.
  PlaySoundLoop soundLoop;
  PlayRandomClip startSound, stopSound;

  void EnterEvent(Ref<PlaysetObject> object) override;
  void ExitEvent(Ref<PlaysetObject> object) override;
  int EffectCount() const { return currentParticleDict_.Count(); }

 protected:
  void OnCreate() override;
  void OnActivate() override;

 private:
  Table<Ref<PlaysetObject>, Ref<ParticleSystem>> currentParticleDict_;
};
