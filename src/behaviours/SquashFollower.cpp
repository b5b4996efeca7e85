/*
 * Copies another node's local scale onto its own in the late tick.
 */
#include "behaviours/SquashFollower.h"

#include "behaviours/Squash.h"

DESCRIBE(SquashFollower, Behaviour, squash);

void SquashFollower::LateTick() { transform()->SetLocalScale(squash->transform()->LocalScale()); }
