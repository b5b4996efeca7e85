#pragma once

#include "objects/ComponentContainer.h"

/// The gradient behind the map, whose colours follow the district in view and the time of day.
class GlobeMapSky : public ComponentContainer {};
