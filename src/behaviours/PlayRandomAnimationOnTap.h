#pragma once

#include <optional>

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

class EffectObject;

/// Plays a random animation of a list on each tap of its prop.
class PlayRandomAnimationOnTap : public Behaviour {
 public:
  Ref<MeshAnimator> animator;
  List<Ref<MeshAnimationAsset>> animations;

  void Tapped();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Ref<EffectObject> effectObject_;
  std::optional<uint64_t> chance_;  ///< Its own: which animation plays is for show, and moves no other draw.
};
