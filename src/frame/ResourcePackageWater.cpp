/*
 * Describes the water package, with Behaviour as base: effect nodes, two mesh animations, plain
 * clips and the parameters of one looping sound.
 */
#include "frame/ResourcePackageWater.h"

#include "engine/audio/SoundClip.h"
#include "graphics/animation/MeshAnimationAsset.h"

DESCRIBE(ResourcePackageWater, Behaviour, WaterLine, SplashRipple, DragRipples, WaterLineDetach, PfxDragSplashing,
         PfxSplash, PfxSinkingBubbles, PfxTrailBubbles, PfxWaterPoof, PfxSinkingBubblesSort, WaterLineDefault,
         WaterLineDrag, DropInWaterHard, DropInWaterLight, PickUpFromWater, PickUpFromWaterBottom, JarFill,
         DragSoundLoop);
