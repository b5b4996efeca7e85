#pragma once

#include "engine/Engine.h"

class PingPongRotator;

/// The eyes of a cat clock: they swing with its tail, and by night follow whatever is dragged near the clock.
class CatClockEyes : public Behaviour {
 public:
  Ref<PingPongRotator> tail;
  Ref<Node> eyes;           ///< The pupils.
  float touchRange = 1;     ///< Squared units within which a dragged thing draws the eyes.
  float movementRange = 1;  ///< Local units the pupils move.

 private:
  void LateTick() override;

  Vec2 currentBackAndForthLocalPos{};
  Vec2 lookAtTouchLocalPos{};
};
