#pragma once

#include "engine/Engine.h"

class ComponentContainer;

/// Marks the node that those who sit or lie on its owner's surface are sorted by.
class OverrideSortBehaviour : public Behaviour {
 public:
  Ref<ComponentContainer> Owner;

 protected:
  void OnCreate() override;
};
