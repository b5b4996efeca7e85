#pragma once

#include "engine/Engine.h"

namespace engine {
class Material;
class ParticleSystem;
class Sprite;
}  // namespace engine

/// What all stains look like.
class StainSettings : public Asset {
 public:
  static Ref<StainSettings> Instance();

  Ref<Material> SpriteMaterial;
  List<Ref<Sprite>> DefaultSprites;  ///< Saves hold indices into this: only ever append.
  Ref<ParticleSystem> Particles;     ///< The template of the splash.
};
