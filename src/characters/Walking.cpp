/*
 * Moves a node sideways to a destination in hops, rocking it as it goes. While IsWalking is set,
 * Tick either advances the walk or, once close enough in x, ends it and stops the walking sounds.
 * The steps set just a target angle, rotateTo_, and EaseTilt turns the node towards it, also after
 * arrival until it is upright. Start screen swimming replaces the hops and the tilt with a sine
 * sway.
 */
#include "characters/Walking.h"

#include "frame/CSTransform.h"
#include "frame/ResourcePackageGeneral.h"
#include "frame/ShowChance.h"
#include "objects/PlaysetObject.h"
#include "presentation/sound/AudioHelper.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(Walking, KeloComponent, WalkSpeed, WalkStepLengthMax, WalkStepLengthMin, TransformToRotate);

namespace {

constexpr float kWalkArrivalDistance = 0.2f;
constexpr float kWalkHopMin = 0.25f, kWalkHopMax = 0.3f;
constexpr float kWalkPhaseMin = 1, kWalkPhaseMax = 5;
constexpr float kTiltSnapAngle = 2;      ///< Degrees.
constexpr float kTiltSameTarget = 0.1f;  ///< Degrees.
constexpr float kTiltMaxStep = 0.1f;     ///< Seconds of easing in one frame.
constexpr float kTiltSpeed = 10;

// Puts a signed tilt into the range from 0 to 360 that EaseTilt works in: 3 gives 357, and -3
// gives 3.
float WalkTiltAngle(float degrees) { return degrees > 0 ? 360 - degrees : -degrees; }

void StopWalkClipOn(Ref<SoundClip> clip, Ref<Node> walker) {
  if (Ref<AudioParams> playing = AudioHelper::GetParametersForClip(clip, walker)) AudioManager::Stop(playing);
}

}  // namespace

void Walking::OnFirstFrame(Ref<PlaysetObject> owner) {
  owner_ = owner;
  const auto aside = ShowChance::Aside();
  // A random phase, so that several swimmers need not sway in step.
  floatRotationOffset_ = Random::Float(kWalkPhaseMin, kWalkPhaseMax);
}

void Walking::Tick(float deltaTime) {
  if (!Activated || !MyTransform || !ResourcePackageGeneral::IsPresent()) return;
  if (!TransformToRotate) TransformToRotate = MyTransform;
  if (IsWalking) {
    // Only x decides the arrival, since y rises and falls with the hops.
    if (std::abs(TransformToRotate->LocalPosition().x - destination_.x) > kWalkArrivalDistance) {
      UpdateWalk(deltaTime);
    } else {
      Arrive();
    }
  }
  if (IsStartScreenSwimming) {
    const float bobTime = owner_ ? owner_->BobTime() : 0;
    const float multiplier = owner_ ? owner_->FloatRotationMultiplier : 0;
    CSTransform::SetLocalEulerAngleZ(TransformToRotate,
                                     std::sin(Time::Now() - bobTime + floatRotationOffset_) * multiplier);
    return;
  }
  EaseTilt(deltaTime);
}

void Walking::UpdateWalk(float deltaTime) {
  walkTimer_ += deltaTime;
  const auto aside = ShowChance::Aside();
  const float hop = Random::Float(kWalkHopMin, kWalkHopMax);
  // The step length starts at 0, so the first tick with any time in it draws a real one and sets
  // the first tilt.
  if (walkTimer_ > currentWalkStepLength_) {
    walkTimer_ = 0;
    currentWalkStepLength_ = Random::Float(WalkStepLengthMin, WalkStepLengthMax);
    if (!IsStartScreenSwimming) {
      rotateTo_ = WalkTiltAngle(currentWalkAngle_);
      currentWalkAngle_ = -currentWalkAngle_;
    }
  }
  const Vec3 position = TransformToRotate->LocalPosition();
  const float step = WalkSpeedModifier * WalkSpeed * deltaTime;
  CSTransform::SetLocalX(TransformToRotate, MoveTowards(position.x, destination_.x, step));
  if (IsStartScreenSwimming) return;
  // Half a sine wave makes one hop of each step: the node is at the destination's height at
  // progress 0 and highest at 0.5. The test avoids dividing by a length that has not been drawn
  // yet.
  const float progress = currentWalkStepLength_ > 0 ? walkTimer_ / currentWalkStepLength_ : 0;
  CSTransform::SetLocalY(TransformToRotate,
                         destination_.y + hop * WalkSpeedModifier * std::abs(std::sin(progress * kPi)));
}

void Walking::Arrive() {
  // The last hop may be cut off in the air, so the height is set; x stays where it is, up to 0.2
  // away.
  CSTransform::SetLocalY(TransformToRotate, destination_.y);
  if (Ref<ResourcePackageGeneral> sounds = ResourcePackageGeneral::Instance()) {
    StopWalkClipOn(sounds->Sfx_CharacterWalkFast, TransformToRotate);
    StopWalkClipOn(sounds->Sfx_CharacterWalkSlow, TransformToRotate);
  }
  rotateTo_ = 0;
  IsWalking = false;
}

void Walking::EaseTilt(float deltaTime) {
  const float current = TransformToRotate->EulerAngles().z;
  float remaining = rotateTo_ - current;
  if (std::abs(remaining) < kTiltSnapAngle) {
    TransformToRotate->SetEulerAngles({0, 0, rotateTo_});
    return;
  }
  float direction = 1;
  // Takes the shorter way round. From 3 to 357 the difference is 354, which becomes 6 degrees
  // backwards; from 357 to 3 it is -354, which becomes 6 degrees forwards.
  if (remaining > 180) {
    direction = -1;
    remaining = 360 - remaining;
  } else if (remaining < 0 && std::abs(remaining) < 180) {
    direction = -1;
  } else if (remaining < 0) {
    remaining += 360;
  }
  // A changed direction with the same target means that the last step went past it, so the angle
  // is set outright instead of swinging around it.
  const bool overshot = std::abs(lastRotateTo_ - rotateTo_) <= kTiltSameTarget && direction != lastDir_;
  if (overshot) {
    TransformToRotate->SetEulerAngles({0, 0, rotateTo_});
  } else {
    // The capped time multiplied by kTiltSpeed is at most 1, so a long frame turns no further than
    // the remaining angle. A frame of 0.02 seconds turns a fifth of it.
    CSTransform::SetVudizEulerAngleZ(
        TransformToRotate, current + direction * std::min(kTiltMaxStep, deltaTime) * std::abs(remaining) * kTiltSpeed);
  }
  lastDir_ = direction;
  lastRotateTo_ = rotateTo_;
}
