#pragma once

#include "engine/Engine.h"

class Squash;

/// Takes on the scale of a squashing node.
class SquashFollower : public Behaviour {
 public:
  Ref<Squash> squash;

 private:
  void LateTick() override;
};
