#pragma once

#include "objects/PlaysetObject.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

namespace engine {
class Camera;
}

/// A boat that sails left and right along the water as it is dragged, gathering speed, bobbing and tilting; the view
/// follows it.
class FishingBoat : public PlaysetObject {
 public:
  static constexpr float kWaterY = -3.6f;

  float minX = 0, maxX = 0;  ///< Its range.
  Ref<Node> waterLine;       ///< Follows its x.
  PlaySoundLoop onHoldSound;
  PlayRandomClip startSound, stopSound;
  List<Ref<Node>> bobTransforms, rotTransforms;

  void OnCreate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void OnPick(const VTouch& touch, bool inside) override;
  void OnHold(const VTouch& touch, bool inside) override;
  void OnMove(const VTouch& touch, bool inside) override;
  void OnRelease(const VTouch& touch, bool inside) override;

  void MoveBoat(const VTouch& touch);
  float Speed() const { return speed; }

 private:
  float speed = 0;  ///< 0 to 1.
  float directionSign = 1;
  float targetWaterRotation = 0, waterTiltVel = 0;
  Ref<Camera> cachedCamera;
};
