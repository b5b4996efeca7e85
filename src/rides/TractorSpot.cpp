#include "rides/TractorSpot.h"

DESCRIBE(TractorSpot, Magnet);
