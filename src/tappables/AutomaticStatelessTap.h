#pragma once

#include "engine/Engine.h"

/// Counts random intervals. Nothing is tied to them yet.
class AutomaticStatelessTap : public Behaviour {
 public:
  Vec2 Interval;  ///< The shortest and the longest, in seconds.

  float timeAtLastTap = 0;
  float currentInterval = 0;

 protected:
  void OnCreate() override;

 private:
  void Tick() override;
};
