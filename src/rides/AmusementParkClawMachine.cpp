/*
 * Runs the claw as a small state machine. In Idle the move buttons may start a sideways move or
 * the grab button a grab; during a move, Tick carries the arm by clawSpeed and swings the wrist.
 * In Grab a coroutine takes over the arm, the fingers and the hum: GrabRoutine fetches a prize
 * and, if it is still held at the left end, hands it to DropRoutine. Each path ends in
 * FinalizeGrab, which lets the buttons work again. Whether a prize is held is decided by its
 * parent node alone, so a prize taken out midway is noticed by the next check.
 */
#include "rides/AmusementParkClawMachine.h"

#include "frame/CSTransform.h"
#include "frame/EasingFuncs.h"
#include "frame/MathUtils.h"
#include "frame/RoutineUtils.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioManager.h"
#include "rides/RideEasing.h"

using Claw = AmusementParkClawMachine;
using Kelo::Utils::EasingFuncs::EaseOutQuad;
using RoutineUtils::ZeroToOne;
using RoutineUtils::ZeroToOnePair;

DESCRIBE_ENUM(AmusementParkClawMachine::EState, Idle, MoveLeft, MoveRight, Grab);
DESCRIBE(AmusementParkClawMachine, ComponentContainer, buttonMoveLeft, buttonMoveRight, buttonGrab,
         buttonMoveLeftAnimator, buttonMoveRightAnimator, buttonGrabAnimator, grabbedItemContainer, itemsBasket,
         clawArm, clawWrist, clawFront, clawBack, clawHorizontalMovementSpan, clawLowestYPos, clawArmDispenseXPos,
         clawFrontOpenRotation, clawBackOpenRotation, loopSfx, clawRotateLeft, grabSfx, dropSfx);

namespace {

constexpr float kCoastDeceleration = 10;  ///< Speed lost a second once no button is held.
constexpr float kAcceleration = 5;        ///< Speed gained a second while a button is held.
// Negative, so the wrist lags behind the arm: a step of 0.01 to the right takes 6 off its angular
// speed.
constexpr float kPendulumPushPerUnit = -600;
constexpr float kPendulumSpring = -6000;
constexpr float kPendulumDrag = 90;
constexpr float kPendulumMaxSpeed = 50;
// Scales angular speed to degrees: at the limit of 50 the wrist turns 70 degrees a second.
constexpr float kPendulumRate = 1.4f;
constexpr float kTopPitch = 1.2f;  ///< At the lowest point.
constexpr float kPrizeMargin = 0.1f;
constexpr float kCloseLift = 0.2f;
constexpr float kCarrySecondsPerUnit = 0.45f;

float AngleZ(Ref<Node> node) { return node ? node->LocalEulerAngles().z : 0; }

void SetAngleZ(Ref<Node> node, float degrees) { CSTransform::SetLocalEulerAngleZ(node, degrees); }

void JumpTo(Ref<MeshAnimator> animator, int frame) {
  if (animator) animator->Jump(frame, 0);
}

}  // namespace

float Claw::Elastic(float progress) { return RideEasing::Elastic(progress); }
float Claw::CoElastic(float progress) { return RideEasing::CoElastic(progress); }

// The animators are looked up on the buttons' own nodes, so a button without one, or no button,
// leaves its animator empty.
void Claw::OnEditorValidate() {
  ComponentContainer::OnEditorValidate();
  const auto animatorOf = [](Ref<TouchInputParser> button) {
    return button ? button->GetComponent<MeshAnimator>() : Ref<MeshAnimator>();
  };
  buttonMoveLeftAnimator = animatorOf(buttonMoveLeft);
  buttonMoveRightAnimator = animatorOf(buttonMoveRight);
  buttonGrabAnimator = animatorOf(buttonGrab);
}

void Claw::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  // The limits are centred on the arm's starting place, so they must be read before anything moves
  // it: x 2 with a span of 1 gives 1.5 to 2.5.
  clawMinX = ArmX() - clawHorizontalMovementSpan * 0.5f;
  clawMaxX = ArmX() + clawHorizontalMovementSpan * 0.5f;
  clawHighestYPos = ArmY();
  if (buttonMoveLeft) {
    buttonMoveLeft->OnHold.Add(this, &Claw::HoldLeft);
    buttonMoveLeft->OnRelease.Add(this, &Claw::HandleReleaseMoveButton);
  }
  if (buttonMoveRight) {
    buttonMoveRight->OnHold.Add(this, &Claw::HoldRight);
    buttonMoveRight->OnRelease.Add(this, &Claw::HandleReleaseMoveButton);
  }
  if (buttonGrab) buttonGrab->OnPick.Add(this, &Claw::PressGrabButton);

  // A prize saved in the claw is delivered now.
  if (!grabbedItemContainer || grabbedItemContainer->transform()->ChildCount() == 0) return;
  const Ref<Item> prize = grabbedItemContainer->transform()->Child(0)->GetComponent<Item>();
  if (!prize) return;
  // Set before the routine starts, so the buttons are ignored until the delivery is over.
  state = EState::Grab;
  grabOrDropRoutine = StartCountedRoutine(DropRoutine(prize));
}

// The arm, its pendulum and the motor's hum.

void Claw::Tick() {
  const float dt = Time::Delta();
  // Slows down in Idle and in Grab alike. From full speed this takes 0.1 seconds, and no old speed
  // is left to move the arm after a grab.
  if (state != EState::MoveLeft && state != EState::MoveRight)
    clawSpeed = MoveTowards(clawSpeed, 0, kCoastDeceleration * dt);
  // During a grab the coroutine owns the arm's x, so the speed isn't applied.
  if (state != EState::Grab && clawArm) {
    const float oldX = ArmX();
    const float newX = Clamp(oldX + clawSpeed * dt, clawMinX, clawMaxX);
    SetArmX(newX);
    // The push comes from the distance really covered. An arm held against its limit covers none
    // and leaves the wrist alone.
    clawWristAngularSpeed += (newX - oldX) * kPendulumPushPerUnit;
  }
  // Muted, or its voice taken by another sound, the loop has no source to set.
  if (loopAudioParams && loopAudioParams->Source) {
    // 0 at the top and 1 at the lowest point; halfway down the pitch is 1.1.
    const float depth = InverseLerp(clawHighestYPos, clawLowestYPos, ArmY());
    loopAudioParams->Source->Pitch = Lerp(1, kTopPitch, depth);
    // The hum is as loud as the arm is fast, at most 1. In a grab the routine sets the volume
    // instead.
    if (state != EState::Grab) loopAudioParams->Source->Volume = std::abs(clawSpeed);
  }
  // Off from the moment the fingers start to close until FinalizeGrab, because the routines pose
  // the wrist themselves in between.
  if (clawPhysicsEnabled) TickPendulum(dt);
}

// The spring pulls towards an angle of 0 by the sine of the tilt. Drag takes off a fixed amount a
// second, whatever the speed, which lets the swing come to rest. The limit comes last, so it also
// holds in the push added by Tick.
void Claw::TickPendulum(float dt) {
  if (!clawWrist) return;
  const float angle = Kelo::Utils::MathUtils::NormalizeAngle(AngleZ(clawWrist));
  clawWristAngularSpeed += std::sin(angle * kDegToRad) * kPendulumSpring * dt;
  clawWristAngularSpeed = MoveTowards(clawWristAngularSpeed, 0, kPendulumDrag * dt);
  clawWristAngularSpeed = Clamp(clawWristAngularSpeed, -kPendulumMaxSpeed, kPendulumMaxSpeed);
  SetAngleZ(clawWrist, angle + clawWristAngularSpeed * kPendulumRate * dt);
}

// The buttons.

void Claw::HoldLeft(const VTouch& /*touch*/, bool /*inside*/) { HandleHoldMoveButton(EState::MoveLeft); }
void Claw::HoldRight(const VTouch& /*touch*/, bool /*inside*/) { HandleHoldMoveButton(EState::MoveRight); }

// The first hold in Idle picks the direction; from then on the other button is ignored until a
// release. The speed step is scaled by the frame's time, so this relies on one call a frame: from
// rest, full speed is reached in 0.2 seconds.
void Claw::HandleHoldMoveButton(EState leftOrRight) {
  if (state == EState::Idle) {
    state = leftOrRight;
    JumpTo(leftOrRight == EState::MoveLeft ? buttonMoveLeftAnimator : buttonMoveRightAnimator, 1);
    EnsureLoop();
  }
  if (state != leftOrRight) return;
  const float direction = leftOrRight == EState::MoveLeft ? -1.f : 1.f;
  clawSpeed = Clamp(clawSpeed + direction * kAcceleration * Time::Delta(), -CLAW_MAX_SPEED, CLAW_MAX_SPEED);
}

// Shared by both move buttons and not told which was let go, so it puts both up. During a grab it
// does nothing.
void Claw::HandleReleaseMoveButton(const VTouch& /*touch*/, bool /*insideTouchArea*/) {
  if (state != EState::MoveLeft && state != EState::MoveRight) return;
  state = EState::Idle;
  JumpTo(buttonMoveLeftAnimator, 0);
  JumpTo(buttonMoveRightAnimator, 0);
}

void Claw::PressGrabButton(const VTouch& /*touch*/, bool /*insideTouchArea*/) {
  // A press during a sideways move is ignored too, not just one during a grab.
  if (state != EState::Idle) return;
  state = EState::Grab;
  grabOrDropRoutine = StartCountedRoutine(GrabRoutine());
  JumpTo(buttonGrabAnimator, 1);
}

// The common end of grab and delivery. Leaving it out on a path would keep the state in Grab,
// where no button responds.
void Claw::FinalizeGrab() {
  state = EState::Idle;
  clawPhysicsEnabled = true;
  grabOrDropRoutine = {};
  JumpTo(buttonGrabAnimator, 0);
}

// The grab: down onto the prize, shut, up, and over to the left end.

Routine Claw::GrabRoutine() {
  if (grabOrDropRoutine) {
    StopCountedRoutine(grabOrDropRoutine);
    FinalizeGrab();
  }
  EnsureLoop();
  for (float m : ZeroToOne{0.2f}) {
    SetLoopVolume(m);
    co_await NextFrame();
  }

  // Kept as the height to come back to; low starts as the deepest point and is replaced by the
  // height really reached.
  const float high = ArmY();
  float low = clawLowestYPos;
  Ref<Item> target;
  for (auto [descent, opening] : ZeroToOnePair{2, 0.6f}) {
    // Looked up again in each step, so the prize gripped is the one found last, not the one below
    // when the button was pressed.
    target = FindClosestItemBelowClaw();
    // The prize's top has reached the height of the space between the fingers. The arm then stops
    // sinking, but the loop goes on until the fingers are fully open. With no prize below, the arm
    // goes all the way to clawLowestYPos.
    const bool blocked =
        target && target->GroundBox() &&
        target->GroundBox()->GetTopCenterVudizPoint().y >= grabbedItemContainer->transform()->Position().y;
    SetClawSpacing(EaseOutQuad(opening));
    if (blocked && opening >= 1) break;
    if (!blocked) SetArmY(high + (low - high) * descent);
    co_await NextFrame();
  }

  low = ArmY();
  clawPhysicsEnabled = false;
  Vec2 startOffset{0, 0};
  if (target) {
    // The prize leaves the basket's content before it becomes the claw's child. The offset is read
    // after that, so it is relative to the claw.
    itemsBasket->RemoveContent(target);
    target->DepthSorting.AttachToParentDepthSorter(grabbedItemContainer->transform(), false, -1);
    const Vec3 offset = target->transform()->LocalPosition();
    startOffset = {offset.x, offset.y};
  }
  SetLoopVolume(0);
  Play(grabSfx);

  for (float m : ZeroToOne{0.2f}) {
    const float e = m * m * m;
    // The fingers close quickly at first, while the lift and the centring start slowly: at half
    // time the spacing is 0.25, and only an eighth of the 0.2 lift is done.
    SetClawSpacing((1 - m) * (1 - m));
    SetArmY(low + kCloseLift * e);
    // Checked in each step, since a prize taken out by now must not have its x changed.
    if (target && IsItemStillInsideClaw(target)) CSTransform::SetLocalX(target->transform(), startOffset.x * (1 - e));
    co_await NextFrame();
  }
  for (float p : ZeroToOne{1}) {
    SetArmY(low + Elastic(p) * kCloseLift);
    SetAngleZ(clawWrist, CoElastic(p) * -5);
    co_await NextFrame();
  }
  SetLoopVolume(1);
  for (float m : ZeroToOne{0.6f}) {
    SetArmY(low + (high - low) * m);
    co_await NextFrame();
  }

  const float startX = ArmX();
  // The time grows with the distance, so the pace stays the same: 2 units take 0.9 seconds. An
  // empty claw makes this trip as well.
  for (auto [carry, sway] : ZeroToOnePair{std::abs(clawMinX - startX) * kCarrySecondsPerUnit, 1}) {
    if (target && !IsItemStillInsideClaw(target)) {
      target = {};  // Taken out of the claw by a finger: the claw stays where it is.
      break;
    }
    SetArmX(startX + (clawMinX - startX) * carry);
    SetAngleZ(clawWrist, CoElastic(sway) * 10);
    co_await NextFrame();
  }
  for (float m : ZeroToOne{0.2f}) {
    SetLoopVolume(1 - m * m);
    co_await NextFrame();
  }

  if (target && IsItemStillInsideClaw(target)) {
    // DropRoutine calls FinalizeGrab itself, so only the other branch has to.
    co_await StartCountedRoutine(DropRoutine(target));
  } else {
    FinalizeGrab();
  }
}

// The delivery: a swing over the chute, open, and back.

Routine Claw::DropRoutine(Ref<Item> itemToGrab) {
  Play(clawRotateLeft);
  const float wristStart = AngleZ(clawWrist);
  for (float m : ZeroToOne{0.65f}) {
    SetArmX(clawMinX + (clawArmDispenseXPos - clawMinX) * m);
    SetAngleZ(clawArm, -90 * m);
    // Starts from whatever angle the sway or the pendulum left. The end, 98, is the resting 90
    // plus the 8 that the next loop scales with Elastic; the arm's -95 and the wrist's final 8
    // further down are built the same way.
    SetAngleZ(clawWrist, LerpAngle(wristStart, 98, m));
    co_await NextFrame();
  }
  for (float p : ZeroToOne{1}) {
    SetAngleZ(clawWrist, Elastic(p) * 8 + 90);
    co_await NextFrame();
  }
  // The prize may have been taken out during the swing. The claw opens and closes all the same,
  // with its sound.
  if (itemToGrab && IsItemStillInsideClaw(itemToGrab)) {
    // Let go of first, so that the prize is no longer the claw's child when it is cast down.
    itemToGrab->DepthSorting.DetachFromParentDepthSorter();
    itemToGrab->BoxCastDown();
  }
  Play(dropSfx);
  for (float m : ZeroToOne{0.2f}) {
    SetClawSpacing(EaseOutQuad(m));
    SetAngleZ(clawArm, -5 * m * m - 90);
    co_await NextFrame();
  }
  for (float p : ZeroToOne{1}) {
    SetAngleZ(clawArm, Elastic(p) * -5 - 90);
    SetAngleZ(clawWrist, CoElastic(p) * -8 + 90);
    co_await NextFrame();
  }
  Play(clawRotateLeft);
  for (float m : ZeroToOne{0.65f}) {
    // Runs from 1 to 0, so the arm retraces its path, turns upright and shuts its fingers
    // together: halfway it is at -45 degrees with the fingers half open.
    const float s = 1 - m;
    SetArmX(clawMinX + (clawArmDispenseXPos - clawMinX) * s);
    SetAngleZ(clawArm, -90 * s);
    SetAngleZ(clawWrist, LerpAngle(90, 8, m));
    SetClawSpacing(s);
    co_await NextFrame();
  }
  for (float p : ZeroToOne{1}) {
    SetAngleZ(clawWrist, Elastic(p) * 8);
    co_await NextFrame();
  }
  FinalizeGrab();
}

// What lies below the claw.

float Claw::GrabPointX() const { return grabbedItemContainer ? grabbedItemContainer->transform()->Position().x : 0; }

// The claw must be inside the prize's width by the margin on both sides: a prize from 2 to 3
// counts for an x between 2.1 and 2.9. One that is 0.2 wide or less can't be picked.
bool Claw::IsItemBelowClaw(Ref<Item> item) const {
  if (!item || !item->GroundBox()) return false;
  const float x = GrabPointX();
  return x > item->GroundBox()->GetLeftmostVudizPoint().x + kPrizeMargin &&
         x < item->GroundBox()->GetRightmostVudizPoint().x - kPrizeMargin;
}

// Compares sideways distance only; height plays no part. With the claw at 2, a prize centred at
// 1.9 wins over one at 2.3, and the first listed wins a tie. The result is empty when nothing is
// below, a normal case for GrabRoutine.
Ref<Item> Claw::FindClosestItemBelowClaw() const {
  if (!itemsBasket) return {};
  Ref<Item> closest;
  float best = std::numeric_limits<float>::max();
  const List<Ref<Item>> prizes = itemsBasket->ListContents();
  for (Ref<Item> prize : prizes) {
    if (!prize || !IsItemBelowClaw(prize)) continue;
    // The ground box is known to exist here, because IsItemBelowClaw refuses prizes without one.
    const float distance = std::abs(prize->GroundBox()->GetTopCenterVudizPoint().x - GrabPointX());
    if (distance < best) {
      best = distance;
      closest = prize;
    }
  }
  return closest;
}

bool Claw::IsItemStillInsideClaw(Ref<Item> item) const {
  return item && grabbedItemContainer && item->transform()->Parent() == grabbedItemContainer->transform();
}

void Claw::SetClawSpacing(float spacing) {
  // Clamped so that no value can turn the fingers past their open angle. With an open rotation of
  // 30, a spacing of 0.25 gives 7.5 degrees.
  const float open = Clamp01(spacing);
  SetAngleZ(clawFront, LerpAngle(0, clawFrontOpenRotation, open));
  SetAngleZ(clawBack, LerpAngle(0, clawBackOpenRotation, open));
}

// Sounds and the arm.

void Claw::EnsureLoop() {
  // One request serves all moves and grabs. If none could be created, the field stays empty and
  // the next move or grab tries again.
  if (loopAudioParams) return;
  loopAudioParams = AudioParams::CreateForEmitter(transform(), loopSfx);
  if (!loopAudioParams) return;
  loopAudioParams->Temp = false;  // Kept for the machine's life, silent or not.
  AudioManager::Play(loopAudioParams);
}

void Claw::SetLoopVolume(float volume) {
  if (loopAudioParams && loopAudioParams->Source) loopAudioParams->Source->Volume = volume;
}

void Claw::Play(const AudioParameters& sound) {
  const Ref<AudioParams> request = AudioParams::CreateForEmitter(transform(), sound);
  if (request) AudioManager::Play(request);
}

// Without an arm the position reads as 0, so the limits in OnFirstFrame can still be worked out.
float Claw::ArmX() const { return clawArm ? clawArm->LocalPosition().x : 0; }
float Claw::ArmY() const { return clawArm ? clawArm->LocalPosition().y : 0; }
void Claw::SetArmX(float x) { CSTransform::SetLocalX(clawArm, x); }
void Claw::SetArmY(float y) { CSTransform::SetLocalY(clawArm, y); }
