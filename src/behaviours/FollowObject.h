#pragma once

#include "engine/Engine.h"

/// Stays over another node, at its own depth.
class FollowObject : public Behaviour {
 public:
  Ref<Node> ObjectToFollow;

  void SetObjectToFollow(Ref<Node> transform) { ObjectToFollow = transform; }

 private:
  void LateTick() override;
};
