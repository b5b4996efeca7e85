/*
 * Describes the building's one own field, with AbstractBuilding as base.
 */
#include "globemap/Building.h"

DESCRIBE(Building, AbstractBuilding, StartsPrebuilt);
