#include "machines/ViziRaftAttachToWater.h"

#include "placement/CollisionArea.h"

DESCRIBE(ViziRaftAttachToWater, Behaviour, alternateVudizCollisionArea);
