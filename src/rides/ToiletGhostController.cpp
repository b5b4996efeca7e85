/*
 * Shows a ghost for hauntTime seconds when the toilet is flushed at night. Where the ghost stands
 * tells whether it is out: a local x below PARKED_BELOW_X means it is away, and OnFlush and Haunt
 * both read it before acting.
 */
#include "rides/ToiletGhostController.h"

#include "engine/particles/ParticleSystem.h"
#include "objects/Item.h"
#include "presentation/sky/Sun.h"

DESCRIBE(ToiletGhostController, Behaviour, toiletButton, poofParticles, poofTransform, appearSound, ghost, hauntTime);

void ToiletGhostController::OnActivate() {
  if (toiletButton) toiletButton->StatelessTappable.OnTapped.Add(this, &ToiletGhostController::OnFlush);
}

void ToiletGhostController::OnDeactivate() {
  if (toiletButton) toiletButton->StatelessTappable.OnTapped.Remove(this, &ToiletGhostController::OnFlush);
}

void ToiletGhostController::OnFirstFrame() {
  // A first child of poofTransform takes the place of a ghost set beforehand.
  if (poofTransform && poofTransform->ChildCount() > 0) ghost = poofTransform->Child(0);
  if (ghost) parkedAt = ghost->LocalPosition();
}

void ToiletGhostController::OnFlush() {
  // A flush while the ghost is out is ignored, so it starts no second Haunt.
  if (Sun::IsDay() || !ghost || ghost->LocalPosition().x >= PARKED_BELOW_X) return;
  ghost->SetLocalPosition({});
  if (poofTransform) Poof(poofTransform->Position());
  if (appearSound.Enabled) appearSound.Play();
  StartRoutine(Haunt());
}

void ToiletGhostController::Poof(Vec3 at) const {
  if (!poofParticles || !poofTransform) return;
  const Ref<Node> poof = Instantiate(poofParticles, at, Quat{1, 0, 0, 0}, poofTransform);
  if (const Ref<ParticleSystem> particles = poof->GetComponent<ParticleSystem>()) particles->Play();
}

// It goes as it came, wherever it has been taken meanwhile, and waits out of sight for the next night's flush.
Routine ToiletGhostController::Haunt() {
  co_await Seconds{hauntTime};
  if (!ghost || ghost->LocalPosition().x < PARKED_BELOW_X) co_return;
  Poof(ghost->Position());
  // A ghost that began in view has no usable parking place, so it goes to x -180, where the next
  // flush finds it away.
  ghost->SetLocalPosition(parkedAt.x < PARKED_BELOW_X ? parkedAt : Vec3{2 * PARKED_BELOW_X, 0, 0});
}
