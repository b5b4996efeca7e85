/*
 * Registers the street sign's marker behaviour, without listing any fields.
 */
#include "globemap/MapStreetSign.h"

DESCRIBE(MapStreetSign, Behaviour);
