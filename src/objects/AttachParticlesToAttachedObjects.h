#pragma once

#include "engine/Engine.h"

class ComponentContainer;
class Container;
class Mouth;
class VudizSurface;

/// Puts bubbles or breath on the mouth of whoever is on the surface, or in the container, on its node.
class AttachParticlesToAttachedObjects : public Behaviour {
 public:
  Ref<Node> Particles;  ///< A template with a `ComponentContainer`.
  Ref<VudizSurface> surface;
  bool onlyAttachToAirBreathers = false;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  struct AttachedMouth {
    Ref<Mouth> mouth;
    Ref<Node> effect;
  };

  void OnAttach(Ref<ComponentContainer> attached);
  void OnDetach(Ref<ComponentContainer> detached);

  Ref<Container> container_;
  List<AttachedMouth> attachedMouths_;
};
