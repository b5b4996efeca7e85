/*
 * Names the rotator's two speed bounds to the engine; the motion is inline in the header.
 */
#include "behaviours/SimpleRotator.h"

DESCRIBE(SimpleRotator, Behaviour, minRandomSpeed, maxRandomSpeed);
