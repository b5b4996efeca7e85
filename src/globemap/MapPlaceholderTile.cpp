/*
 * Registers the placeholder asset with its one field, the template reference.
 */
#include "globemap/MapPlaceholderTile.h"

DESCRIBE(MapPlaceholderTile, Asset, TemplateReference);
