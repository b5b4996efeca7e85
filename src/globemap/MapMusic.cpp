#include "globemap/MapMusic.h"

DESCRIBE(MapMusic, MusicBeats, MaxVolume);
