/*
 * Builds a flat strip of two vertex rows and recolours it every frame. The upper row fills the
 * first half of the vertex list and the lower row the second, an order on which the triangles and
 * LateTick both rely. The target colours come from the animation manager while it claims the sky,
 * and otherwise from the centre district and its neighbour, mixed by day and night.
 */
#include "globemap/GlobeMapSky.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "globemap/GlobeDistrict.h"
#include "globemap/GlobeMapDistrictVariableLerper.h"
#include "globemap/MapAnimationManager.h"
#include "presentation/sky/Sun.h"

DESCRIBE(GlobeMapSky, ComponentContainer, verticesPerUnit, size, offsetY, material, animationManager,
         interpolationCurve);

void GlobeMapSky::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  // Copied to the static curve because GetSkyColorsForDistricts has no instance to read from.
  // Until then, or with no keys, that method blends linearly.
  colorInterpolationCurve = interpolationCurve;
  SunInScene = Scenes::Find<Sun>();
  const float width = static_cast<float>(size.x);
  // With 0.1 vertices per unit, a width of 100 gives 11 vertices a row, from x -50 to 50 in steps
  // of 10.
  vertexCountEdge = static_cast<int>(verticesPerUnit * width) + 1;
  vertexCountTotal = 2 * vertexCountEdge;
  for (int i = 0; i < vertexCountTotal; i++) {
    const float x = static_cast<float>(i % vertexCountEdge) / verticesPerUnit - width * 0.5f;
    const float y = i < vertexCountEdge ? static_cast<float>(size.y) + offsetY : offsetY;
    vertices.Add({x, y, 0});
    uvs.Add({x, y});
    vertexColors.Add(Color32(0, 0, 0, 0));
    vertexLowestY = std::min(vertexLowestY, y);
    vertexHighestY = std::max(vertexHighestY, y);
  }
  const int edge = vertexCountEdge;
  tris = List<int>(2 * edge * 3, 0);  // The last two triangles stay empty.
  for (int i = 1; i < edge; i++) {
    const int t = (i - 1) * 6;
    for (int k = 0; k < 6; k++) {
      // For i = 1 and 11 vertices a row, the quad is made of triangles 0, 1, 11 and 1, 12, 11.
      tris[t + k] = std::array{i - 1, i, i + edge - 1, i, i + edge, i + edge - 1}[k];
    }
  }
  mesh = Assets::Create<Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetUvs(uvs);
  mesh->SetColors(vertexColors);
  mesh->SetTriangles(tris);
  Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = node()->AddComponent<MeshRenderer>();
  renderer->SharedMesh = mesh;
  if (material) renderer->Materials = {material};
}

void GlobeMapSky::GetSkyColorsForDistricts(Ref<GlobeDistrict> centre, Ref<GlobeDistrict> neighbour, float dayToNight,
                                           float progress, Color& top, Color& bottom) {
  const float t = colorInterpolationCurve.Keys().Empty() ? progress : colorInterpolationCurve.Evaluate(progress);
  const auto at = [dayToNight](Color day, Color night) { return Lerp(day, night, dayToNight); };
  top = Lerp(at(centre->SkyColorDayTop, centre->SkyColorNightTop),
             at(neighbour->SkyColorDayTop, neighbour->SkyColorNightTop), t);
  bottom = Lerp(at(centre->SkyColorDayBottom, centre->SkyColorNightBottom),
                at(neighbour->SkyColorDayBottom, neighbour->SkyColorNightBottom), t);
}

// Leaves both colours untouched when a district is missing, so callers must fill them beforehand.
// LateTick passes the present colours, and the sky then holds still.
void GlobeMapSky::GetCurrentSkyColor(Color& top, Color& bottom) const {
  if (animationManager && animationManager->ShouldControlSkyColor()) {
    animationManager->GetSkyColor(top, bottom);
    return;
  }
  Ref<GlobeDistrict> centre, neighbour;
  const float progress = GlobeMapDistrictVariableLerper::GetProgressToNeighborDistrict(centre, neighbour);
  if (!centre || !neighbour) return;
  const float dayToNight = SunInScene ? SunInScene->GetDayToNightLerp() : 0;
  GetSkyColorsForDistricts(centre, neighbour, dayToNight, progress, top, bottom);
}

float GlobeMapSky::GetNormalizedYForPositionOnSky(float y) const { return (y - vertexLowestY) / vertexHighestY; }

void GlobeMapSky::LateTick() {
  if (!mesh) return;
  Color top = Color(vertexColors.Empty() ? Color32() : vertexColors[0]);
  Color bottom = Color(vertexColors.Empty() ? Color32() : vertexColors.Last());
  GetCurrentSkyColor(top, bottom);
  // A 0.02 second frame closes a fifth of the gap to the target colour.
  const float step = Time::Delta() * COLOR_LERP_SPEED;
  for (int i = 0; i < vertexCountTotal; i++) {
    vertexColors[i] = Color32(Lerp(Color(vertexColors[i]), i < vertexCountEdge ? top : bottom, step));
  }
  mesh->SetColors(vertexColors);
}
