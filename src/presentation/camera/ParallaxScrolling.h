#pragma once

#include "engine/Engine.h"

/// Slides a background layer as the camera crosses the location, so that it passes at its own pace.
class ParallaxScrolling : public Behaviour {
 public:
  float MinPosX = 0;  ///< Its local x with the camera at the left end.
  float MaxPosX = 0;  ///< And at the right end.

 protected:
  void OnFirstFrame() override;

 private:
  void LateTick() override;

  bool useDefaultArea = true;
};
