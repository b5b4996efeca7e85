/*
 * Registers the navigation bar as a behaviour and lists no fields.
 */
#include "globemap/MapNavigationBar.h"

DESCRIBE(MapNavigationBar, Behaviour);
