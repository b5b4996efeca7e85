#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/KeloComponent.h"

class PlaysetObject;
namespace engine {
class ParticleSystem;
}

/// The part that reacts the first time that its object is ever picked up.
class OnFirstTouchBehaviour : public KeloComponent {
 public:
  bool Enabled = false;
  Ref<Node> HideAfterFirstTouch;
  Ref<MeshAnimator> OnTouchAnimator;
  Ref<ParticleSystem> TriggerParticles;     ///< A template.
  bool SetCombinableTrue = false;           ///< Food combines only once it has been touched.
  bool ignoreDraggableRequirement = false;  ///< A tap counts too.

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnFirstFrame();
  void OnTouch();

 private:
  void Hide();
  void SetCombinable(bool combinable);

  Ref<PlaysetObject> owner_;
};
