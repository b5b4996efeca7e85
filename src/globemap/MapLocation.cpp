/*
 * Describes the location marker and its AppearSettings field to the engine.
 */
#include "globemap/MapLocation.h"

#include "globemap/LocationAnimationSettings.h"

DESCRIBE(MapLocation, Behaviour, AppearSettings);
