#pragma once

#include "objects/KeloComponent.h"

class PlaysetObject;

/// The part that moves a character or pet sideways in small, rocking hops. To start a walk, give it a destination and
/// a speed modifier, and set `IsWalking`.
class Walking : public KeloComponent {
 public:
  static constexpr float kDefaultSpeed = 7.5f;
  static constexpr float kStepLengthMin = 0.14f, kStepLengthMax = 0.16f;  ///< Seconds.

  bool Activated = false;
  float WalkSpeed = kDefaultSpeed;  ///< Units a second.
  float WalkStepLengthMax = kStepLengthMax, WalkStepLengthMin = kStepLengthMin;
  float WalkSpeedModifier = 0;  ///< Scales the speed and the hops.
  Ref<Node> TransformToRotate;  ///< What walks; by default the owner.

  bool IsWalking = false;  ///< Cleared on arrival.
  bool IsStartScreenSwimming = false;

  void OnFirstFrame(Ref<PlaysetObject> owner);
  void Tick(float deltaTime);
  /// In the space of the walker's parent.
  void SetDestination(Vec2 position) { destination_ = position; }

 private:
  void UpdateWalk(float deltaTime);
  void Arrive();
  void EaseTilt(float deltaTime);

  Ref<PlaysetObject> owner_;
  Vec2 destination_;
  float walkTimer_ = 0;
  float currentWalkStepLength_ = 0;
  float currentWalkAngle_ = 3;             ///< Changes sign with every step.
  float rotateTo_ = 0, lastRotateTo_ = 0;  ///< Degrees, from 0 to 360.
  float lastDir_ = 0;
  float floatRotationOffset_ = 0;
};
