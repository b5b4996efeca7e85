#pragma once

#include "graphics/svg/ISvgMeshShaderOverride.h"

/// Draws its node's mesh with one given material, once it is the `ShaderOverrideListener`.
class SvgMeshInterfaceMaterialOverrider : public Behaviour, public ISvgMeshShaderOverride {
 public:
  Ref<Material> sourceMaterial;

  void SetSourceMaterial(Ref<Material> material);
  /// The caller destroys it.
  Ref<Material> GetCopyOfSourceMaterial() const;

  void OverrideShaderUpdate(bool isUnlit, bool inWater, bool tryForceUpdate) override;
  List<Ref<Material>> GetOrMakeOverriddenMaterials() override;

 private:
  void AssignMaterials();
};
