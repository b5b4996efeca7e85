#pragma once

#include "behaviours/BobStuffOnSurface.h"

/// A bobbing surface that another prop can stir up and calm down.
class BobStuffOnSurfaceModifiable : public BobStuffOnSurface {
 public:
  float lerpSpeed = 5;

  /// It eases to these.
  void SetValues(float newHeight, float newSpeed);

 protected:
  void OnActivate() override;

 private:
  void Tick() override;

  float targetBobHeight_ = 0, targetBobSpeed_ = 0;
};
