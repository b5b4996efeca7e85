#pragma once

#include "engine/Engine.h"

class ComponentContainer;
class Container;
class TappableObject;

/// Locks a switch while a container holds anything.
class DisableTappableInStack : public Behaviour {
 public:
  Ref<ComponentContainer> ccWithTappable;
  Ref<Container> container;
  bool turnOffTappableOnStart = false;  ///< When an item or a pet is already inside.

  void ContentAdded(Ref<ComponentContainer> content);
  void ContentRemoved(Ref<ComponentContainer> content);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  Ref<TappableObject> tappable_;
};
