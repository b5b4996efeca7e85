/*
 * Declares the water package, which adds fields but no methods to its base. Nodes, animations and
 * clips are held by reference.
 */
#pragma once

#include "frame/ResourcePackage.h"
#include "graphics/GraphicsForward.h"
#include "presentation/sound/AudioParameters.h"

namespace engine {
class SoundClip;
}

/// The sounds and effects of locations with water.
class ResourcePackageWater : public ResourcePackage<ResourcePackageWater, false> {
 public:
  Ref<Node> WaterLine;
  Ref<Node> SplashRipple;
  Ref<Node> DragRipples;
  Ref<Node> WaterLineDetach;
  Ref<Node> PfxDragSplashing;
  Ref<Node> PfxSplash;
  Ref<Node> PfxSinkingBubbles;
  Ref<Node> PfxTrailBubbles;
  Ref<Node> PfxWaterPoof;
  Ref<Node> PfxSinkingBubblesSort;
  Ref<MeshAnimationAsset> WaterLineDefault;
  Ref<MeshAnimationAsset> WaterLineDrag;
  Ref<SoundClip> DropInWaterHard;
  Ref<SoundClip> DropInWaterLight;
  Ref<SoundClip> PickUpFromWater;
  Ref<SoundClip> PickUpFromWaterBottom;
  Ref<SoundClip> JarFill;
  // Held by value, unlike the other fields, so this header includes the type's full definition
  // instead of a forward declaration.
  AudioParameters DragSoundLoop;
};
