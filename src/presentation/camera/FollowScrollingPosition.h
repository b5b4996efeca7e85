#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

/// Places something far away, such as the sun, by how far the camera has crossed the location.
class FollowScrollingPosition : public Behaviour {
 public:
  static constexpr float SUN_Y_OFFSET = -4.44f;

  float MinPosX = 0;  ///< Its local x with the camera at the left end.
  float MaxPosX = 0;  ///< And at the right end.
  float AltScrollAreaMinPosX = 0;
  float AltScrollAreaMaxPosX = 0;
  bool followBackgroundY = false;  ///< Rises with the camera, and not by `heightCurve`.
  AnimationCurve heightCurve;

 protected:
  void OnCreate() override;

 private:
  void LateTick() override;

  float defaultLocalPosY = 0;
  bool isSun = false;
};
