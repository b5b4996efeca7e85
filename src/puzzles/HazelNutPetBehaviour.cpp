/*
 * Slides a pet's body mesh between a standing and a lying offset, led by one timer that climbs
 * while the pet is on ice and untouched and otherwise falls back.
 */
#include "puzzles/HazelNutPetBehaviour.h"

#include "characters/FaceAnimator.h"
#include "placement/VudizSurface.h"
#include "puzzles/Pet.h"

DESCRIBE(HazelNutPetBehaviour, Behaviour, bodyMesh, owner, faceAnimator);

namespace {

constexpr Vec3 kStanding{0, 0, -0.105f}, kLying{0, -0.415f, -0.105f};

}  // namespace

void HazelNutPetBehaviour::OnFirstFrame() { isInSceneWithIce = VudizSurface::SceneContainsIceSurface; }

void HazelNutPetBehaviour::Tick() {
  if (!isInSceneWithIce || !owner) return;
  const float dt = Time::Delta();
  // At 1 or above the other branch lowers the timer again, so on ice it hovers around 1, and the
  // clamp below hides any overshoot.
  if (owner->IsOnIce() && !owner->IsBeingTouched() && moveTimer < 1) {
    moveTimer += kSinkSpeed * dt;
    if (faceAnimator) faceAnimator->SetExpressionTemporarily(CharacterExpression::Happy, kHappyTime);
  } else if (moveTimer > 0) {
    moveTimer -= kSinkSpeed * dt;
  }
  if (bodyMesh) bodyMesh->SetLocalPosition(LerpUnclamped(kStanding, kLying, Clamp01(moveTimer)));
}
