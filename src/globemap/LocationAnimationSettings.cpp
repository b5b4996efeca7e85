/*
 * Lists the building animation's settings for the engine, with Asset as their base type.
 */
#include "globemap/LocationAnimationSettings.h"

#include "engine/audio/SoundClip.h"
#include "graphics/animation/MeshAnimationAsset.h"

DESCRIBE(LocationAnimationSettings, Asset, FrontAnimation, BackAnimation, BackAnimationFrameDelay,
         BuildingScaleStartFrame, BuildingScaleX, BuildingScaleY, Audio);
