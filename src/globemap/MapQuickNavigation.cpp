#include "globemap/MapQuickNavigation.h"

#include "globemap/GlobeMapController.h"

DESCRIBE(MapQuickNavigation, Behaviour, MapController);
