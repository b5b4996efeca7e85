/*
 * Registers the marker behaviour with the engine, without listing any fields.
 */
#include "globemap/MapNavigationBarEntry.h"

DESCRIBE(MapNavigationBarEntry, Behaviour);
