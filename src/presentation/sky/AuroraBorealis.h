#pragma once

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

/// The northern lights: a strip on its node's mesh renderer, which the material's shader waves.
class AuroraBorealis : public Behaviour {
 public:
  struct HorizontalEdge {
    float PositionYMesh = 0;  ///< From 0 at the top to 1.
    Color32 Color;
  };

  Ref<Material> material;
  Vec2 size{1, 1};  ///< Of one column and one row.
  float alphaMod = 1;
  int edgeVerticalCount = 2;
  List<HorizontalEdge> edgesHorizontal;  ///< Top first.
  float speed = 1;
  float strength = 1;
  float frequency = 0.2f;
  float noiseFactor = 0.035f;
  float bendFactor = 0.5f;
  float upwardPullTolerance = 0.2f;
  float upwardPullStrength = 0.1f;
  bool useGlobeMapCurvature = false;

  static void ToggleAuroraRenderers(bool enable);
  static void SetGlobalAlphaMod(float newGlobalAlphaMod);

  int GetVertexCountTotal() const { return edgeVerticalCount * edgesHorizontal.Count(); }
  void SpreadHorizontalEdgesEvenly();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { GenerateMesh(); }
  void OnDeactivate() override { auroraRenderers.Clear(); }

 private:
  void GenerateMesh();

  static inline List<Ref<MeshRenderer>> auroraRenderers;

  Ref<MeshRenderer> meshRenderer;
};
