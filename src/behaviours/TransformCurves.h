#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {
class MeshRenderer;
}

/// Plays a short loop of rotation, scale and transparency curves on its node.
class TransformCurves : public Behaviour {
 public:
  float Speed = 0;  ///< Loops per second.
  bool UseRotationZ = false;
  AnimationCurve RotationZ;  ///< Degrees.
  bool UseScaleX = false;
  AnimationCurve ScaleX;
  bool UseScaleY = false;
  AnimationCurve ScaleY;
  bool UseAlpha = false;
  AnimationCurve Alpha;

 protected:
  void OnCreate() override;
  void OnActivate() override { t_ = 0; }

 private:
  void LateTick() override;

  float t_ = 0;  ///< In the loop, 0 to 1.
  Ref<MeshRenderer> myRenderer_;
};
