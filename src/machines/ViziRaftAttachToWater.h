#pragma once

#include "engine/Engine.h"

class CollisionArea;

/// Marks the item on its node as a raft, which lies in the water by another area than the one it stands on.
class ViziRaftAttachToWater : public Behaviour {
 public:
  Ref<CollisionArea> alternateVudizCollisionArea;
};
