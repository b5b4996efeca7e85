#include "globemap/GlobeMapSky.h"

DESCRIBE(GlobeMapSky, ComponentContainer);
