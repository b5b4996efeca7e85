#pragma once

#include "engine/Engine.h"
#include "tappables/TappableObject.h"

class ComponentContainer;
class Container;
class EffectObject;
class Item;
class SceneObject;
class VudizSurface;

/// Switches up to three props when something is put into a container or onto a surface, and back when it leaves.
class ToggleOnAttach : public Behaviour {
 public:
  Ref<Container> container;  ///< Listened to first.
  Ref<VudizSurface> surface;
  Ref<EffectObject> effectObjectToToggle;
  Ref<SceneObject> sceneObjectToToggle;
  Ref<Item> itemToToggle;
  TappableObject::StateEnum stateOnAttach = TappableObject::StateEnum::On;

  void OnAttached(Ref<ComponentContainer> thing);
  void OnDetached(Ref<ComponentContainer> thing);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Ref<ComponentContainer> Listened() const;
  void SetAll(TappableObject::StateEnum state);
};
