/*
 * Declares a sky strip that keeps its vertex data beside the mesh, so that the colours can be
 * eased from their last values and uploaded again each frame.
 */
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "objects/ComponentContainer.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine
class GlobeDistrict;
class MapAnimationManager;
class Sun;

/// A two-row gradient behind the map, whose colours follow the districts in view and the time of day.
class GlobeMapSky : public ComponentContainer {
 public:
  static constexpr float COLOR_LERP_SPEED = 10;

  // Counts along the width only; the height has just its two rows.
  float verticesPerUnit = 0.1f;
  Vec2i size;  ///< Units.
  // Height of the lower row; the upper one lies size.y above it.
  float offsetY = -5;
  Ref<Material> material;
  Ref<MapAnimationManager> animationManager;
  AnimationCurve interpolationCurve;

  void GetCurrentSkyColor(Color& top, Color& bottom) const;
  static void GetSkyColorsForDistricts(Ref<GlobeDistrict> centre, Ref<GlobeDistrict> neighbour, float dayToNight,
                                       float progress, Color& top, Color& bottom);
  float GetNormalizedYForPositionOnSky(float y) const;
  Ref<Mesh> GetMesh() const { return mesh; }

 protected:
  void OnFirstFrame() override;

 private:
  void LateTick() override;

  // Shared by all skies, so the last one to start sets it.
  static inline AnimationCurve colorInterpolationCurve;

  Ref<Sun> SunInScene;
  Ref<Mesh> mesh;
  int vertexCountEdge = 0;
  int vertexCountTotal = 0;
  List<Vec3> vertices;
  List<Vec2> uvs;
  List<int> tris;
  List<Color32> vertexColors;
  // The bounds start crossed over, so the first vertex replaces both.
  float vertexLowestY = 10000;
  float vertexHighestY = -10000;
};
