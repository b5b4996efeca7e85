#pragma once

#include "engine/Engine.h"

/// Waits until no counted routine runs and the scene's depths are settled. After `timeout` seconds it stops every
/// counted routine instead.
class WaitForScene {
 public:
  static inline Event<> WaitForSceneStart;

  explicit WaitForScene(float timeout);

  bool KeepWaiting() const;

 private:
  float timeout_;
  float startedAt_;
};
