#include "behaviours/ParticleLockZ.h"

#include "engine/particles/ParticleSystem.h"

DESCRIBE(ParticleLockZ, Behaviour);

// The particles are changed where they live, so no buffer of their own is needed.
void ParticleLockZ::OnBeforeObjectRender() {
  if (!particleSystem_) particleSystem_ = GetComponent<ParticleSystem>();
  float z = transform()->Position().z;
  bool local = particleSystem_->Space == ParticleSpace::Local;
  for (Particle& particle : particleSystem_->Particles()) {
    if (!local) {
      particle.Position.z = z;
      continue;
    }
    Vec3 world = transform()->TransformPoint(particle.Position);
    particle.Position = transform()->InverseTransformPoint({world.x, world.y, z});
  }
}
