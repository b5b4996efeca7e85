#pragma once

#include "graphics/GraphicsForward.h"
#include "presentation/sound/PlayRandomClip.h"

class CollisionArea;
class Item;
struct VTouch;

/// Makes the item on its node jump while it is dragged over a `CollisionAreaHolder`.
class JumpDetector : public Behaviour {
 public:
  static constexpr float TIME_BETWEEN_JUMPCHECKS = 0.1f;

  Ref<CollisionArea> JumpDetectionArea;
  Ref<MeshAnimator> FrameAnimator;  ///< Frame 1 is the jump.
  bool RotateOverJump = false;
  Ref<Node> ExtraRotationTransform;  ///< Tilted too, though it is outside the item's scale transform.
  int Rotation = 0;                  ///< Degrees.
  PlayRandomClip OnJumpSound;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  void OnDragged(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);
  void OnMirrored(bool) { isJumping_ = false; }
  bool IsOverObstacle() const;
  void Jump(bool up);
  void RotateAllTheThings(float angle);

  Ref<Item> ownerItem_;
  float lastTimeJumped_ = 0;
  float originalExtraTransformRotation_ = 0;
  bool isJumping_ = false;
};
