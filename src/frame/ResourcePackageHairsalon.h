#pragma once

#include "frame/ResourcePackage.h"

namespace engine {
class SoundClip;
}

/// The sound of the hair salon.
class ResourcePackageHairsalon : public ResourcePackage<ResourcePackageHairsalon> {
 public:
  Ref<SoundClip> HairmachineScroll;
};
