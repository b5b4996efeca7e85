/*
 * Describes the building type to the engine, with no fields of its own.
 */
#include "homedesigner/exterior/HomeDesignerBuilding.h"

DESCRIBE(HomeDesignerBuilding, AbstractBuilding);
