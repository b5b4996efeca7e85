#pragma once

#include "engine/Engine.h"

/// Cycles meshes, particles and lights through colours while it is on.
class RainbowEffect : public Behaviour {
 public:
  /// Holds the colours where they are, or lets them run on.
  void Pause(bool pause) { isTurnedOn_ = !pause; }
  bool IsTurnedOn() const { return isTurnedOn_; }

 private:
  bool isTurnedOn_ = true;
};
