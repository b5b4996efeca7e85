/*
 * Describes the globe map's package, with Behaviour as base; its sounds are of two types, plain
 * and randomized.
 */
#include "frame/ResourcePackageMap.h"

#include "behaviours/RandomizedAudioClip.h"
#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystem.h"

DESCRIBE(ResourcePackageMap, Behaviour, TapLocation, ReleaseLocation, SelectLocation, GUIButtonBack, GUIButtonReset,
         EnterLocation, HomeDesignerSlotButtonPress, BuildingDestroyParticles);
