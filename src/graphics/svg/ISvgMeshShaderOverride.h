#pragma once

#include "engine/Engine.h"

namespace engine {
class Material;
}

/// Takes over the choice of materials from an `SvgMeshInterface`, as its `ShaderOverrideListener`.
class ISvgMeshShaderOverride {
 public:
  virtual void OverrideShaderUpdate(bool isUnlit, bool inWater, bool tryForceUpdate) = 0;
  /// The materials that colours and other properties are set on, one for each submesh.
  virtual List<Ref<Material>> GetOrMakeOverriddenMaterials() = 0;

 protected:
  ~ISvgMeshShaderOverride() = default;
};
