/*
 * Describes the hub by its `items`; the class adds nothing to its base.
 */
#include "frame/DataAssetHub.h"

DESCRIBE(Kelo::Hub::DataAssetHub, Asset, items);
