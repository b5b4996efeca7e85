#include "globemap/MapLocation.h"

DESCRIBE(MapLocation, Behaviour);
