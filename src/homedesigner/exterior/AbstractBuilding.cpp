/*
 * Names AbstractBuilding's base class and its two fields to DESCRIBE.
 */
#include "homedesigner/exterior/AbstractBuilding.h"

DESCRIBE(AbstractBuilding, Asset, Locations, BuildingTemplateReference);
