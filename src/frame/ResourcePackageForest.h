#pragma once

#include "frame/ResourcePackage.h"

namespace engine {
class SoundClip;
}

/// The sound and effect of the forest.
class ResourcePackageForest : public ResourcePackage<ResourcePackageForest> {
 public:
  Ref<SoundClip> Sfx_MysterySparkle;
  Ref<Node> Pfx_MysteryPoofOnceBig;
};
