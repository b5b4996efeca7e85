#pragma once

#include "graphics/animation/MeshAnimationAsset.h"

/// Builds the frames of some animations at the start, by showing each on its own node. Keep the node out of sight.
class MeshAnimationPreloader : public Behaviour {
 public:
  List<Ref<MeshAnimationAsset>> animations;

 protected:
  void OnFirstFrame() override;
};
