/*
 * Measures how fast a ride's car moves and makes its riders raise their hands and change their
 * faces when it crosses set speeds. Surfaces report who sits down or leaves, and LateTick smooths
 * the speed and then compares it with the thresholds. Two flags remember the last reaction, so
 * riders are told only when it changes.
 */
#include "rides/AmusementRideCar.h"

#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "placement/VudizSurface.h"

DESCRIBE_ENUM(AmusementRideCar::VelocityTypeEnum, General, Vertical, Horizontal, Disabled, OnlyRight);
DESCRIBE(AmusementRideCar, Behaviour, excitedSpeed, handRaiseSpeed, expression, altExpression, chanceOfAltExpression,
         characterSurface, velocityType);

namespace {

/// The share of this frame's measured speed in the smoothed one.
constexpr float kSmoothing = 0.1f;
/// Below the excited speed by this much, thrilled riders calm down.
constexpr float kCalmDownMargin = 0.2f;

Vec2 VudizXY(Ref<Node> node) {
  const Vec3 position = node->Position();
  return {position.x, position.y};
}

}  // namespace

void AmusementRideCar::OnActivate() {
  for (Ref<VudizSurface> surface : characterSurface) {
    if (!surface) continue;
    surface->OnAttachPost.Add(this, &AmusementRideCar::OnAttachedCharacter);
    surface->OnDetachPost.Add(this, &AmusementRideCar::OnDetachedCharacter);
  }
}

void AmusementRideCar::OnDeactivate() {
  for (Ref<VudizSurface> surface : characterSurface) {
    if (!surface) continue;
    surface->OnAttachPost.Remove(this, &AmusementRideCar::OnAttachedCharacter);
    surface->OnDetachPost.Remove(this, &AmusementRideCar::OnDetachedCharacter);
  }
}

void AmusementRideCar::OnFirstFrame() {
  lastFramePos = VudizXY(transform());
  // An excitedSpeed of 3 gives 2.8; a very small one is kept from going below zero.
  backToNormalThreshold = std::max(excitedSpeed - kCalmDownMargin, 0.f);
  AmusementRideCars.Add(this);
}

// Hands call every car in the list when they take or drop something: a destroyed car must not stay in it.
void AmusementRideCar::OnDestroyed() { AmusementRideCars.Remove(this); }

// With both flags set, the next ReactToSpeed at high speed reacts again for the whole car. Without
// this, someone who sits down during a fast run would stay calm until the speed had dropped and
// risen again.
void AmusementRideCar::ResetLastFrameBools() {
  hadNeutralFaceLastFrame = true;
  hadLoweredHandsLastFrame = true;
}

void AmusementRideCar::OnAttachedCharacter(Ref<ComponentContainer> container) {
  const Ref<Character> rider = container.As<Character>();
  if (!rider) return;
  characters.Add(rider);
  ResetLastFrameBools();
}

void AmusementRideCar::OnDetachedCharacter(Ref<ComponentContainer> container) {
  const Ref<Character> rider = container.As<Character>();
  if (rider) characters.Remove(rider);
}

// After every tick, so after the ride has moved the car.
void AmusementRideCar::LateTick() {
  if (isActive) {
    UpdateVelocity();
    // An empty car leaves the flags as they are; the next rider to sit down resets them.
    if (!characters.Empty()) ReactToSpeed();
  }
  // Kept up to date even while inactive, so that the first measurement afterwards covers one frame
  // and not the whole pause.
  lastFramePos = VudizXY(transform());
}

void AmusementRideCar::UpdateVelocity() {
  // Leaves smoothedVelocity alone, so a value given through ManuallySetSmoothedVelocity lasts.
  if (velocityType == VelocityTypeEnum::Disabled) return;
  const float dt = Time::Delta();
  const Vec2 now = VudizXY(transform());
  float velocity = 0;
  switch (velocityType) {
    case VelocityTypeEnum::General: velocity = Length(now - lastFramePos) / dt; break;
    case VelocityTypeEnum::Vertical: velocity = std::abs(now.y - lastFramePos.y) / dt; break;
    case VelocityTypeEnum::Horizontal: velocity = std::abs(now.x - lastFramePos.x) / dt; break;
    // Movement to the left counts as standing still.
    case VelocityTypeEnum::OnlyRight: velocity = std::max(0.f, (now.x - lastFramePos.x) / dt); break;
    default: throw Fault("blergh");
  }
  // A car that moves 0.1 in a frame of 0.02 seconds has a velocity of 5; from rest, the smoothed
  // value is 0.5 after that frame and 0.95 after another like it.
  smoothedVelocity = velocity * kSmoothing + smoothedVelocity * (1 - kSmoothing);
}

void AmusementRideCar::ReactToSpeed() {
  const List<Ref<Character>> riders = characters;
  // Hands go up and down at the same speed, while faces have a margin between their two
  // thresholds.
  if (hadLoweredHandsLastFrame && smoothedVelocity >= handRaiseSpeed) {
    for (Ref<Character> rider : riders)
      if (rider) rider->HandsUp();
    hadLoweredHandsLastFrame = false;
  } else if (!hadLoweredHandsLastFrame && smoothedVelocity < handRaiseSpeed) {
    for (Ref<Character> rider : riders)
      if (rider) rider->HandsDown();
    hadLoweredHandsLastFrame = true;
  }
  // With an excitedSpeed of 3, faces change at 3, hold at 2.9 and return to neutral below 2.8, so
  // a speed that wavers around 3 does not make them flicker.
  if (hadNeutralFaceLastFrame && smoothedVelocity >= excitedSpeed) {
    for (Ref<Character> rider : riders) {
      if (!rider || !rider->FaceAnimator) continue;
      // Drawn anew for each rider, so people in the same car can look different.
      const bool alternative = Random::Value() < chanceOfAltExpression;
      rider->FaceAnimator->SetExpressionSimple(alternative ? altExpression : expression);
    }
    hadNeutralFaceLastFrame = false;
  } else if (!hadNeutralFaceLastFrame && smoothedVelocity < backToNormalThreshold) {
    for (Ref<Character> rider : riders)
      if (rider && rider->FaceAnimator) rider->FaceAnimator->SetExpressionSimple(CharacterExpression::Neutral);
    hadNeutralFaceLastFrame = true;
  }
}
