#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

namespace engine {
class MeshRenderer;
}

/// Shows a vehicle from the back, the front or the side as it drives, and runs its wheels or smoke only while it
/// moves.
class GlobeMapVehicleAnimationController : public Behaviour {
 public:
  static constexpr int FRAME_INDEX_BACK = 0, FRAME_INDEX_FRONT = 1, FRAME_INDEX_SIDE = 2;
  static constexpr int FRAME_INDEX_LEFT = 2, FRAME_INDEX_RIGHT = 3;
  static constexpr float MIN_ANGLE_DEVIANCE_FROM_HORIZONTAL_TO_ANIMATE_AT = 10;

  Ref<MeshAnimator> animator;
  Ref<MeshAnimationAsset> animation;  ///< Its frames are the views.
  Ref<MeshAnimator> loopingAnimator;
  Ref<MeshAnimationAsset> loopingAnimationBack, loopingAnimationFront, loopingAnimationRightAndLeft,
      loopingAnimationRight, loopingAnimationLeft;

  /// `angle` is in degrees from straight up the screen.
  void SetAnimationFrameBasedOnAngle(float angle, float timeFactor);
  int ShownFrame() const { return shownFrame; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Tick() override;

  Vec3 previousPosition;
  Ref<MeshAnimationAsset> currentLoopingAnimation;
  Ref<MeshRenderer> loopingAnimatorRenderer;
  bool hasFramesForLeftAndRight = false;
  int shownFrame = 0;
};
