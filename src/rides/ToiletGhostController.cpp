#include "rides/ToiletGhostController.h"

#include "engine/particles/ParticleSystem.h"
#include "objects/Item.h"
#include "presentation/sky/Sun.h"

DESCRIBE(ToiletGhostController, Behaviour, toiletButton, poofParticles, poofTransform, appearSound, ghost);

void ToiletGhostController::OnActivate() {
  if (toiletButton) toiletButton->StatelessTappable.OnTapped.Add(this, &ToiletGhostController::OnFlush);
}

void ToiletGhostController::OnDeactivate() {
  if (toiletButton) toiletButton->StatelessTappable.OnTapped.Remove(this, &ToiletGhostController::OnFlush);
}

void ToiletGhostController::OnFirstFrame() {
  if (poofTransform && poofTransform->ChildCount() > 0) ghost = poofTransform->Child(0);
}

void ToiletGhostController::OnFlush() {
  if (Sun::IsDay() || !ghost || ghost->LocalPosition().x >= PARKED_BELOW_X) return;
  ghost->SetLocalPosition({});
  if (poofParticles && poofTransform) {
    const Ref<Node> poof = Instantiate(poofParticles, poofTransform->Position(), Quat{1, 0, 0, 0}, poofTransform);
    if (const Ref<ParticleSystem> particles = poof->GetComponent<ParticleSystem>()) particles->Play();
  }
  if (appearSound.Enabled) appearSound.Play();
}
