/*
 * Builds the aurora as a flat grid of coloured vertices and passes its settings to the shader
 * through the renderer's property block. OnCreate finds the renderer that GenerateMesh fills, so
 * it must run first. Changes to the edges, such as an even spread, show only once the mesh is
 * generated again.
 */
#include "presentation/sky/AuroraBorealis.h"

#include "engine/render/Mesh.h"
#include "frame/Extensions.h"

DESCRIBE(AuroraBorealis, Behaviour, material, size, alphaMod, edgeVerticalCount, edgesHorizontal, speed, strength,
         frequency, noiseFactor, bendFactor, upwardPullTolerance, upwardPullStrength, useGlobeMapCurvature);
DESCRIBE(AuroraBorealis::HorizontalEdge, void, PositionYMesh, Color);

void AuroraBorealis::ToggleAuroraRenderers(bool enable) {
  for (const auto renderer : auroraRenderers) renderer->SetEnabled(enable);
}

void AuroraBorealis::SetGlobalAlphaMod(float newGlobalAlphaMod) {
  for (const auto renderer : auroraRenderers) renderer->Properties.SetFloat("_GlobalAlphaMod", newGlobalAlphaMod);
}

void AuroraBorealis::SpreadHorizontalEdgesEvenly() {
  for (int i = 0; i < edgesHorizontal.Count(); ++i) {
    // Four edges land at 0, 0.25, 0.5 and 0.75. The cast prevents a whole-number division, which
    // would give 0 for each.
    edgesHorizontal[i].PositionYMesh = static_cast<float>(i) / edgesHorizontal.Count();
  }
}

void AuroraBorealis::OnCreate() {
  meshRenderer = GetComponent<MeshRenderer>();
  ListExtensions::AddDistinct(auroraRenderers, meshRenderer);
  meshRenderer->SetSharedMaterial(material);

  PropertyBlock& block = meshRenderer->Properties;
  block.SetFloat("_Speed", speed);
  block.SetFloat("_Strength", strength);
  block.SetFloat("_Frequency", frequency);
  block.SetFloat("_NoiseFactor", noiseFactor);
  block.SetFloat("_BendFactor", bendFactor);
  block.SetFloat("_SizeX", size.x * edgeVerticalCount);
  block.SetFloat("_UpwardPullTolerance", upwardPullTolerance);
  block.SetFloat("_UpwardPullStrength", upwardPullStrength);
  block.SetFloat("_UseGlobeMapCurvature", useGlobeMapCurvature);
}

void AuroraBorealis::GenerateMesh() {
  const int columns = edgeVerticalCount, rows = edgesHorizontal.Count();
  // With no rows or columns the present mesh stays as it is.
  if (rows == 0 || columns <= 0) return;

  List<Vec3> vertices;
  List<Color32> colors;
  List<int> triangles;
  for (int k = 0; k < GetVertexCountTotal(); ++k) {
    const int row = k / columns, column = k % columns;
    const HorizontalEdge& edge = edgesHorizontal[row];
    // Rows hang down from y = 0: with a size.y of 2, four rows and a position of 0.5, the row lies
    // at -4.
    vertices.Add({size.x * column, -size.y * rows * edge.PositionYMesh, 0});
    colors.Add(edge.Color);
    colors.Last().a = Clamp(ToInt(alphaMod * edge.Color.a), 0, 255);
    // The last row and column have no neighbours to form a cell with.
    if (row == rows - 1 || column == columns - 1) continue;
    // Two triangles fill each cell. With 3 columns, vertex 0 gives 0, 1, 3 and 1, 4, 3.
    triangles.AddRange(std::array{k, k + 1, k + columns, k + 1, k + columns + 1, k + columns});
  }

  const Ref<Mesh> mesh = meshRenderer->OwnMesh();
  mesh->SetVertices(std::move(vertices));
  mesh->SetColors(std::move(colors));
  mesh->SetTriangles(std::move(triangles));
}
