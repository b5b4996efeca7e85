#pragma once

#include "engine/Engine.h"

/// Keeps a behaviour enabled by day and disabled by night.
class DisableAtNight : public Behaviour {
 public:
  Ref<Behaviour> targetComponent;

 private:
  void Tick() override;
};
