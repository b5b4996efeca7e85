#pragma once

#include "frame/ResourcePackage.h"

namespace engine {
class SoundClip;
}

/// The sound and effect of the field.
class ResourcePackageField : public ResourcePackage<ResourcePackageField> {
 public:
  Ref<SoundClip> Sfx_AttachTractor;
  Ref<Node> Pfx_RustyPoof;
};
