/*
 * Puts the mesh of a drawing on the particle system of the same node. Activation or the first
 * GetMesh turns `Svg` into an id, SetMesh swaps the counted use for it, and SetupParticleSystem
 * hands over the mesh and its first material. Destruction gives the use back.
 */
#include "graphics/svg/SVGParticleSystemComponent.h"

#include "engine/particles/ParticleSystem.h"

namespace Kelo {

DESCRIBE(SVGParticleSystemComponent, Behaviour, Svg);

void SVGParticleSystemComponent::OnActivate() {
  if (Svg.IsValid()) SetMesh(Svg.ToResourceID());
}

void SVGParticleSystemComponent::OnDestroyed() {
  use_.Set(std::nullopt);
  _particleSystem = nullptr;
}

bool SVGParticleSystemComponent::SetMesh(const std::optional<SVGMeshResource::ResourceID>& newResourceID,
                                         bool forceReload, bool autoCreateRenderer) {
  // The same id again changes nothing unless a reload is forced, and a reload needs an id:
  // clearing twice returns false even with `forceReload`.
  if (newResourceID == use_.ID() && !(newResourceID && forceReload)) return false;
  use_.Set(newResourceID);
  if (autoCreateRenderer) SetupParticleSystem();
  return true;
}

Ref<Mesh> SVGParticleSystemComponent::GetMesh() {
  if (!use_.Mesh() && Svg.IsValid()) SetMesh(Svg.ToResourceID());
  return use_.Mesh() ? use_.Mesh()->Mesh() : nullptr;
}

void SVGParticleSystemComponent::SetupParticleSystem() {
  if (!_particleSystem) _particleSystem = GetComponent<ParticleSystem>();
  if (!_particleSystem) _particleSystem = node()->AddComponent<ParticleSystem>();
  const Shared<SVGMesh>& svgMesh = use_.Mesh();
  // With no mesh or no material, the particle system keeps what it had.
  if (!svgMesh || svgMesh->Materials().Empty()) return;
  _particleSystem->ParticleMesh = svgMesh->Mesh();
  _particleSystem->SetSharedMaterial(svgMesh->Materials().First());
}

Ref<ParticleSystem> SVGParticleSystemComponent::GetParticleSystem() {
  if (!_particleSystem) SetupParticleSystem();
  return _particleSystem;
}

void SVGParticleSystemComponent::Play(bool withChildren) {
  GetMesh();
  if (!GetParticleSystem()->ParticleMesh) SetupParticleSystem();
  _particleSystem->Play();
  if (!withChildren) return;
  for (auto child : GetComponentsInChildren<SVGParticleSystemComponent>()) child->Play();
}

}  // namespace Kelo
