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
  /// Each takes the object put in or taken out, and switches its item whatever else the container still holds.
  void DisableStepTappable(Ref<ComponentContainer> attached);
  void EnableStepTappable(Ref<ComponentContainer> detached);
  void DisableTappable(Ref<ComponentContainer> attached);
  void EnableTappable(Ref<ComponentContainer> detached);

  Ref<Container> thisContainer;
};
