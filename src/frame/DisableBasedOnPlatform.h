#pragma once

#include "engine/Engine.h"

/// Switches off a node that is meant for another platform. The game runs as `Android`.
class DisableBasedOnPlatform : public Behaviour {
 public:
  enum class Platform { Android, iOS };

  Platform keepEnabledOn = Platform::Android;

 protected:
  void OnCreate() override;
};
