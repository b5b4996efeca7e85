#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

/// Gives its animator a night animation by night and its own one back by day.
class NightAnimationSwitcher : public Behaviour {
 public:
  Ref<MeshAnimationAsset> nightAnimation;

 protected:
  void OnActivate() override;

 private:
  void Tick() override;

  Ref<MeshAnimator> animator_;
  Ref<MeshAnimationAsset> dayAnimation_;
};
