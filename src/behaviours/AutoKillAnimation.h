#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

/// Destroys its node as soon as its animation no longer plays.
class AutoKillAnimation : public Behaviour {
 protected:
  void OnCreate() override;

 private:
  void Tick() override;

  Ref<MeshAnimator> meshAnimator_;
};
