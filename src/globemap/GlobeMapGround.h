#pragma once

#include "engine/Engine.h"
#include "graphics/svg/ISvgMeshShaderOverride.h"

namespace engine {
class MeshRenderer;
}

/// Draws a district's ground with the ground variant of the skewed map materials, which curve it over the globe.
class GlobeMapGround : public Behaviour, public ISvgMeshShaderOverride {
 public:
  static constexpr const char* OPAQUE_MATERIAL = "Materials/MapSkewedGroundOpaque";
  static constexpr const char* TRANSPARENT_MATERIAL = "Materials/MapSkewedGroundTransparent";

  void OverrideShaderUpdate(bool unlit, bool inWater, bool tryForceUpdate) override;
  List<Ref<Material>> GetOrMakeOverriddenMaterials() override;

 protected:
  void OnCreate() override;

 private:
  static inline std::map<int, Ref<Material>> materialLookup;

  bool isSetup = false;
  Ref<MeshRenderer> meshRenderer;
};
