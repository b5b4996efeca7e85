#pragma once

#include "engine/Engine.h"

/// Hides objects while its node has children.
class DisableObjectsWhenChildPresent : public Behaviour {
 public:
  List<Ref<Node>> objectsToDisable;

 private:
  void LateTick() override;

  bool hasChild_ = false;
};
