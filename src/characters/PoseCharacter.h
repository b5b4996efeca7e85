#pragma once

#include "engine/Engine.h"

class ComponentContainer;

/// Lifts the right leg of a character that is put on its node's surface.
class PoseCharacter : public Behaviour {
 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void DoPose(Ref<ComponentContainer> object);
};
