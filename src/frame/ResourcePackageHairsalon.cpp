/*
 * Describes the hair salon's package, a single sound, with Behaviour as base.
 */
#include "frame/ResourcePackageHairsalon.h"

#include "engine/audio/SoundClip.h"

DESCRIBE(ResourcePackageHairsalon, Behaviour, HairmachineScroll);
