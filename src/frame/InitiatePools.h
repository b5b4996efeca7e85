#pragma once

#include "engine/Engine.h"

/// Fills the character and clothes pools on its first frame.
class InitiatePools : public Behaviour {
 public:
  static void InitPools();

 protected:
  void OnFirstFrame() override { InitPools(); }
};
