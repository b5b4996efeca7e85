#pragma once

#include "graphics/GraphicsForward.h"

/// The solar panel on a treehouse: by day it turns after the sun and its lamp is lit; by night it rests.
class TreehouseSolarPanel : public Behaviour {
 public:
  Ref<MeshAnimator> animator;  ///< The turning panel.
  Ref<MeshAnimator> light;     ///< Frame 0 off, frame 1 on.

 private:
  void Tick() override;
};
