#pragma once

#include "graphics/GraphicsForward.h"
#include "presentation/sound/PlayRandomClip.h"

class ComponentContainer;

/// Plays an animation and a sound when the object on its node is attached to certain kinds of parent.
class EffectOnAttach : public Behaviour {
 public:
  /// `None` stands for every other parent; alone, it turns the effect off.
  enum class Flag { None = 1, MaskSpot = 2, HatSpot = 4, LeftHand = 8, RightHand = 16 };

  int flagMask = static_cast<int>(Flag::None);
  Ref<MeshAnimator> effectAnimator;
  PlayRandomClip soundEffect;

 protected:
  void OnFirstFrame() override;

 private:
  bool ShouldPlay(Ref<ComponentContainer> parent) const;
  void OnAttached(Ref<ComponentContainer> parent);
};
