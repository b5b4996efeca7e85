#pragma once

#include "engine/Engine.h"

/// Drifts from one world x to another, and starts over.
class SimpleCloud : public Behaviour {
 public:
  float speedX = 0.2f;  ///< Units a second.
  float moveStartX = 0;
  float moveEndX = 0;

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;

  float moveDirectionX = 1;
};
