/*
 * Points every live particle's velocity at a target node each tick while the system plays.
 */
#include "behaviours/ParticlesMoveToTarget.h"

#include "engine/particles/ParticleSystem.h"

DESCRIBE(ParticlesMoveToTarget, Behaviour, targetTransform, Strength, LockX, LockY, LockZ);

void ParticlesMoveToTarget::OnFirstFrame() { particleSystem_ = GetComponent<ParticleSystem>(); }

void ParticlesMoveToTarget::Tick() {
  if (!particleSystem_ || !targetTransform || !particleSystem_->IsPlaying()) return;
  Vec3 target = targetTransform->Position();
  // Local particles need the target in the node's space.
  if (particleSystem_->Space == ParticleSpace::Local) target = transform()->InverseTransformPoint(target);
  for (Particle& particle : particleSystem_->Particles()) {
    Vec3 pull = Normalized(target - particle.Position) * Strength;
    Vec3& velocity = particle.Velocity;
    // Velocity is replaced, not added to: a target 3 across and 4 up at Strength 10 gives 6 and 8.
    velocity = {LockX ? velocity.x : pull.x, LockY ? velocity.y : pull.y, LockZ ? velocity.z : pull.z};
  }
}
