#pragma once

#include "engine/Engine.h"

class ComponentContainer;
class Item;
class VudizSurface;

/// Switches an item whenever something comes to or leaves the surface on its node.
class VudizSurfaceExtender : public Behaviour {
 public:
  enum class BoolEnum { Nope, True, False };

  Ref<Item> ItemToAffect;
  BoolEnum SetTappable = BoolEnum::Nope;  ///< Whether an arrival turns it on or off. Leaving does the opposite.
  float ParticleOffsetY = 0;              ///< Replaces the surface's.

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnAttachedObject(Ref<ComponentContainer>) { Switch(true); }
  void OnDetachedObject(Ref<ComponentContainer>) { Switch(false); }
  void Switch(bool attached);

  Ref<VudizSurface> surface_;
};
