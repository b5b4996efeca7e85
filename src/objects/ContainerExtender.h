#pragma once

#include "placement/VudizSurface.h"

class Container;
class Item;

/// Keeps items from being tapped while something is in the container on its node.
class ContainerExtender : public Behaviour {
 public:
  VudizSurface::MoveParticlesEnum MoveParticlesTo = VudizSurface::MoveParticlesEnum::AttachedCenter;
  Ref<Item> stepTabbableToDisableWhenHasContent;
  Ref<Item> tappableToDisableWhenHasContent;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void DisableTappables(Ref<ComponentContainer> attached);
  void EnableTappables(Ref<ComponentContainer> detached);
  void SetTappablesEnabled(bool enabled);

  Ref<Container> container_;
};
