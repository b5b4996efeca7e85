#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/AudioParameters.h"

class AudioParams;
class Container;
class Item;
class TouchInputParser;
struct VTouch;

/// The arcade's prize machine: two held buttons move the claw sideways, and the grab button sends it down onto the
/// prize below it, up, over to the chute and lets the prize fall out. Its wrist swings like a pendulum.
class AmusementParkClawMachine : public ComponentContainer {
 public:
  enum class EState { Idle, MoveLeft, MoveRight, Grab };

  static constexpr float CLAW_MAX_SPEED = 1;  ///< Local units a second.

  Ref<TouchInputParser> buttonMoveLeft, buttonMoveRight, buttonGrab;
  Ref<MeshAnimator> buttonMoveLeftAnimator, buttonMoveRightAnimator, buttonGrabAnimator;  ///< Frame 1 is pressed.
  Ref<ComponentContainer> grabbedItemContainer;  ///< Between the fingers: a grabbed prize becomes its child.
  Ref<Container> itemsBasket;                    ///< The glass case, whose content are the prizes.
  Ref<Node> clawArm, clawWrist, clawFront, clawBack;
  float clawHorizontalMovementSpan = 1;  ///< Local units, around the arm's authored x.
  float clawLowestYPos = 0;
  float clawArmDispenseXPos = 0;
  float clawFrontOpenRotation = 0;  ///< Degrees.
  float clawBackOpenRotation = 0;
  AudioParameters loopSfx, clawRotateLeft, grabSfx, dropSfx;

  EState state = EState::Idle;
  bool clawPhysicsEnabled = true;
  float clawSpeed = 0;  ///< Negative to the left.
  float clawWristAngularSpeed = 0;
  float clawMinX = 0, clawMaxX = 0, clawHighestYPos = 0;
  Routine grabOrDropRoutine;
  Ref<AudioParams> loopAudioParams;  ///< Made at the first move or grab, and kept.

  void HandleHoldMoveButton(EState leftOrRight);
  void HandleReleaseMoveButton(const VTouch& touch, bool insideTouchArea);
  void PressGrabButton(const VTouch& touch, bool insideTouchArea);
  Routine GrabRoutine();
  Routine DropRoutine(Ref<Item> itemToGrab);
  void FinalizeGrab();
  Ref<Item> FindClosestItemBelowClaw() const;
  bool IsItemBelowClaw(Ref<Item> item) const;
  bool IsItemStillInsideClaw(Ref<Item> item) const;
  /// From 0, shut, to 1, open.
  void SetClawSpacing(float spacing);
  static float Elastic(float progress);
  static float CoElastic(float progress);

  void OnEditorValidate() override;
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void TickPendulum(float dt);
  void HoldLeft(const VTouch& touch, bool inside);
  void HoldRight(const VTouch& touch, bool inside);
  void EnsureLoop();
  void SetLoopVolume(float volume);
  void Play(const AudioParameters& sound);
  float ArmX() const;
  float ArmY() const;
  void SetArmY(float y);
  void SetArmX(float x);
  float GrabPointX() const;
};
