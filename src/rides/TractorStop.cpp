/*
 * Adds no behaviour of its own; only the Grower field is described.
 */
#include "rides/TractorStop.h"

#include "puzzles/CropGrower.h"

DESCRIBE(TractorStop, Behaviour, Grower);
