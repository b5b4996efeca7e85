#pragma once

#include "engine/Engine.h"

/// Makes the character and clothes pools from their templates, once in a run.
class PoolObjectInstantiator : public Behaviour {
 public:
  Ref<Node> characterPool, clothesPool;

 protected:
  void OnCreate() override;
};
