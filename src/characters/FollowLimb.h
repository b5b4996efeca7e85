#pragma once

#include "engine/Engine.h"

class Hand;
class PlaysetObject;

/// Swings an arm or leg about its pivot: behind a dragged body, towards an item, or up in the air. Angles are local,
/// in degrees.
class FollowLimb : public Behaviour {
 public:
  // Our arms are named by the side of the screen they hang on, so each is raised out, away from the body: the left
  // one turning clockwise past the horizontal, the right one anticlockwise.
  static constexpr float LEFT_ARM_UP_ANGLE = 245;
  static constexpr float RIGHT_ARM_UP_ANGLE = 115;

  Ref<Node> PivotTransform;
  Ref<Node> CharacterBaseTransform;       ///< The body, whose movement the limb follows.
  float ReturnToStartRotationWeight = 1;  ///< The larger, the less it swings.
  float MaxCWAngleDeviation = 180;        ///< Towards larger angles.
  float MaxACWAngleDeviation = 180;       ///< Towards smaller ones.
  bool IsOnStartMenu = false;

  Ref<Node> TargetItem;  ///< What it points at.
  float StartAngleLocal = 0, StartAngleVudiz = 0;

  /// Takes the present pose as the one to rest in.
  void RecalibratePivots();
  bool IsAllowedToMove() const { return !handHasItemForbiddingMovement_ && !frozen_; }
  void FreezeAtOriginalRotation();
  void MoveToOriginalRotation(bool instantly = false);
  /// Turns it where it is.
  void FreezeAtAngle(float angle);
  /// Swings it about its pivot.
  void HoldAngle(float angle);
  void UnFreeze() { frozen_ = holdAngle_ = false; }

  bool GetHandsUp() const { return handsUp_; }
  void SetHandsUp(bool up) { handsUp_ = up; }
  /// Such a limb is never raised.
  void SetIsFantasyCharacter(bool fantasy) { isFantasyCharacter_ = fantasy; }
  // These last until the limb is deactivated. 0 is none.
  void SetLeftArmUpAngleOverride(float angle) { leftArmUpAngleOverride_ = angle; }
  void SetRightArmUpAngleOverride(float angle) { rightArmUpAngleOverride_ = angle; }

  void OnHandHeldObject(Ref<PlaysetObject> object, Ref<Hand> hand);
  void OnHandDropObject(Ref<PlaysetObject> object, Ref<Hand> hand);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Tick() override;
  float LocalAngle() const { return transform()->LocalEulerAngles().z; }
  float RaisedAngle() const;
  void ChooseTargetAngle();
  void TrailBehind(Vec2 movement);
  void NoteBase();

  Ref<Hand> hand_;
  Vec2 localPivotPosition_, localOffsetFromPivot_, startLocalPosition_;
  Vec2 previousBasePosition_;
  Ref<Node> previousBaseParent_;
  float lerpSpeed_ = 7;
  float targetAngle_ = 0, minAngle_ = 0, maxAngle_ = 0, previousRotation_ = 0;
  bool frozen_ = false, holdAngle_ = false, handHasItemForbiddingMovement_ = false;
  bool handsUp_ = false, isFantasyCharacter_ = false;
  float leftArmUpAngleOverride_ = 0, rightArmUpAngleOverride_ = 0;
};
