/*
 * Describes the forest's package, one sound and one effect, with Behaviour as base.
 */
#include "frame/ResourcePackageForest.h"

#include "engine/audio/SoundClip.h"

DESCRIBE(ResourcePackageForest, Behaviour, Sfx_MysterySparkle, Pfx_MysteryPoofOnceBig);
