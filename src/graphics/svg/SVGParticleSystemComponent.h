#pragma once

#include "graphics/svg/SVGMeshUse.h"

namespace engine {
class ParticleSystem;
}

namespace Kelo {

/// Gives the particles of its node's `ParticleSystem` the shape of a drawing.
class SVGParticleSystemComponent : public Behaviour {
 public:
  SVGMeshResource::Reference Svg;

  const std::string& SVGBundle() const { return Svg.BundleName; }
  uint32_t SVGFilename32() const { return Svg.Filename32; }

  /// Tells whether anything changed. Throws when the mesh can't be built.
  bool SetMesh(const std::optional<SVGMeshResource::ResourceID>& newResourceID, bool forceReload = false,
               bool autoCreateRenderer = true);
  /// Sets `Svg` first, when no mesh is held.
  Ref<Mesh> GetMesh();

  void SetupParticleSystem();
  /// Added to the node when it has none. It is the particles' renderer too.
  Ref<ParticleSystem> GetParticleSystem();
  void Play(bool withChildren = false);

 protected:
  void OnActivate() override;
  void OnDestroyed() override;

 private:
  Ref<ParticleSystem> _particleSystem;
  SVGMeshUse use_;
};

}  // namespace Kelo
