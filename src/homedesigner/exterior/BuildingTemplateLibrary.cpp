/*
 * Names the library's entry list and the fields of its entries to DESCRIBE.
 */
#include "homedesigner/exterior/BuildingTemplateLibrary.h"

#include "homedesigner/exterior/HomeDesignerBuilding.h"

DESCRIBE(BuildingTemplateLibrary::Entry, void, building, uiSize, uiSvgReferences, uiSvgPositions);
DESCRIBE(BuildingTemplateLibrary, Asset, entries);
