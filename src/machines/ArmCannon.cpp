/*
 * Raises the holder's arms when the held item is tapped, fires the particles after a delay, and
 * lowers the arms after another.
 */
#include "machines/ArmCannon.h"

#include "characters/FollowLimb.h"
#include "characters/Hand.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Item.h"

DESCRIBE(ArmCannon, Behaviour, owner, shootParticles, shootDelay, rotateBackDelay, leftArmAngleOverride,
         rightArmAngleOverride);

void ArmCannon::OnActivate() {
  if (owner) owner->StatelessTappable.OnTapped.Add(this, &ArmCannon::ShootCannon);
}

void ArmCannon::OnDeactivate() {
  if (owner) owner->StatelessTappable.OnTapped.Remove(this, &ArmCannon::ShootCannon);
  heldBy = nullptr;
  StopAllRoutines();
}

void ArmCannon::ShootCannon() {
  // heldBy also marks a shot in progress, so taps are ignored until Shoot or OnDeactivate clears
  // it.
  if (!owner || !owner->HeldBy || heldBy) return;
  heldBy = owner->HeldBy;
  StartRoutine(Shoot());
}

Routine ArmCannon::Shoot() {
  // Kept for the whole routine, so the arms that were raised are the ones lowered, even if the
  // item changes hands.
  const Ref<FollowLimb> arm = heldBy->GetFollowLimb();
  if (arm) {
    arm->SetLeftArmUpAngleOverride(leftArmAngleOverride);
    arm->SetRightArmUpAngleOverride(rightArmAngleOverride);
    arm->SetHandsUp(true);
  }
  co_await Seconds{shootDelay};
  if (shootParticles) shootParticles->Play();
  co_await Seconds{rotateBackDelay};
  if (arm) {
    arm->SetHandsUp(false);
    arm->SetLeftArmUpAngleOverride(0);
    arm->SetRightArmUpAngleOverride(0);
  }
  heldBy = nullptr;
}
