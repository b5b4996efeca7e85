/*
 * Describes the obstacle component and its area to the engine.
 */
#include "placement/CollisionAreaHolder.h"

#include "placement/CollisionArea.h"

DESCRIBE(CollisionAreaHolder, ComponentContainer, Area);
