#pragma once

#include "engine/Engine.h"

namespace engine {
class Material;
}

/// Gives its node's renderer a plainer material.
class AndroidShaderExcluder : public Behaviour {
 public:
  Ref<Material> FallbackMaterial;

 protected:
  void OnCreate() override;
};
