/*
 * Listens to the four move events of an effect object's mover and, while a move runs, spawns
 * copies of particle templates at their set times. A start event rewinds the list for its
 * direction, Tick counts the time and spawns what is due, and the finish event ends the counting.
 */
#include "tappables/ObjectMoverParticleExtention.h"

#include "engine/particles/ParticleSystem.h"
#include "tappables/EffectObject.h"

DESCRIBE(ObjectMoverParticleExtention::ParticleWithDelay, void, Particle, PositionTransform, Delay);
DESCRIBE(ObjectMoverParticleExtention, Behaviour, particlesMove, particlesMoveBack, effectObject);

/// Seconds in which a loaded scene's movers take their saved places.
constexpr float kMoverRestoringTime = 0.25f;

void ObjectMoverParticleExtention::OnEditorValidate() {
  if (effectObject) effectObject->Mover.OnEditorValidate();
}

void ObjectMoverParticleExtention::OnActivate() {
  ObjectMover& mover = effectObject->Mover;
  mover.OnMoveStart.Add(this, &ObjectMoverParticleExtention::ParticlesMoveStart);
  mover.OnMoveBackStart.Add(this, &ObjectMoverParticleExtention::ParticlesMoveBackStart);
  mover.OnMoveFinished.Add(this, &ObjectMoverParticleExtention::ParticlesMoveStop);
  mover.OnMoveBackFinished.Add(this, &ObjectMoverParticleExtention::ParticlesMoveBackStop);
}

void ObjectMoverParticleExtention::OnDeactivate() {
  if (!effectObject) return;
  ObjectMover& mover = effectObject->Mover;
  mover.OnMoveStart.Remove(this, &ObjectMoverParticleExtention::ParticlesMoveStart);
  mover.OnMoveBackStart.Remove(this, &ObjectMoverParticleExtention::ParticlesMoveBackStart);
  mover.OnMoveFinished.Remove(this, &ObjectMoverParticleExtention::ParticlesMoveStop);
  mover.OnMoveBackFinished.Remove(this, &ObjectMoverParticleExtention::ParticlesMoveBackStop);
}

void ObjectMoverParticleExtention::Start(List<ParticleWithDelay>& effects, bool& running) {
  // Starts this soon after loading come from restoring a state, so they get no effects.
  if (Time::SinceSceneLoad() < kMoverRestoringTime) return;
  // The mover raises its start event once for each thing, all within one call, so the repeated
  // rewinding happens before any tick has spawned something.
  for (ParticleWithDelay& effect : effects) effect.Spawned = false;
  running = true;
  timer_ = 0;
}

void ObjectMoverParticleExtention::Tick() {
  if (moving_) SpawnDue(particlesMove);
  if (movingBack_) SpawnDue(particlesMoveBack);
}

void ObjectMoverParticleExtention::SpawnDue(List<ParticleWithDelay>& effects) {
  timer_ += Time::Delta();
  for (ParticleWithDelay& effect : effects) {
    // The flag is set only once the delay is over, because the || stops at the first true part.
    // With a Delay of 0.25 and ticks of 0.1 seconds the effect appears on the third tick. One
    // whose delay outlasts the move doesn't appear.
    if (effect.Delay > timer_ || std::exchange(effect.Spawned, true)) continue;
    const Ref<Node> place = effect.PositionTransform;
    Instantiate(effect.Particle->node(), place->Position(), place->Rotation())->SetParent(place);
  }
}
