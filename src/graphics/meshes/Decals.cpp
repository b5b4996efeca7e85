/*
 * Keeps a fixed pool of quads in one mesh and hands them out in a ring. `Init` has to run first,
 * as it sizes the arrays and gets the mesh and material that the other methods write to. A `Decal`
 * is a plain copy that knows its quad by `index`; once the ring has come round, that number
 * belongs to a newer decal.
 */
#include "graphics/meshes/Decals.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "persistence/Persist.h"

DESCRIBE(Decals, Behaviour);
DESCRIBE(Decals::Decal, void, index, position, color, size, spriteIndex, rotation);
// The sprite and the directions are not saved, only the caller's `spriteIndex` and `rotation`.
PERSIST(Decals::Decal, void, HiddenEntityDecals, position, color, size, spriteIndex, rotation);
PERSIST_LIST(Decals::Decal, HiddenEntityDecalsList);

/// From (0, 0) at the bottom left to (1, 1), clockwise.
const std::array kDecalCorners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};

std::string Decals::Decal::ToString() const {
  return fmt::format("index-> {}position-> ({}, {}, {})alpha-> {}", index, position.x, position.y, position.z, color.a);
}

void Decals::Init(int maxAmount) {
  quadsAmount = maxAmount;
  Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = node()->AddComponent<MeshRenderer>();
  if (!renderer->SharedMaterial()) renderer->SetSharedMaterial(Material::Default("Sprites/Lit"));
  sharedMaterial = renderer->OwnMaterial();

  verts = List<Vec3>(4 * quadsAmount);
  uvs = List<Vec2>(4 * quadsAmount);
  colors = List<Color32>(4 * quadsAmount);
  List<int> triangles;
  for (int first = 0; first < verts.Count(); first += 4) {
    // Two triangles share the diagonal from corner 0 to corner 2; the second quad gets 4, 5, 6 and
    // 4, 6, 7.
    for (int corner : {0, 1, 2, 0, 2, 3}) triangles.Add(first + corner);
  }
  mesh = renderer->OwnMesh();
  mesh->Clear();
  mesh->SetVertices(verts);
  mesh->SetTriangles(std::move(triangles));
}

Decals::Decal Decals::Create(Decal decal, float sizeFactor) {
  decal.size.width *= sizeFactor;
  decal.size.height *= sizeFactor;
  // With 50 quads, the 51st decal takes quad 0 again.
  if (quadIndex >= quadsAmount) quadIndex = 0;
  decal.index = quadIndex++;

  const Rect region = decal.sprite->UvRegion();
  int vertex = 4 * decal.index;
  for (Vec2 corner : kDecalCorners) {
    // Centres the quad on the position: a size of 2 by 4 puts the first corner at (-1, -2).
    const Vec2 offset = (corner - 0.5f) * decal.size.Size();
    verts[vertex] = decal.position + decal.up * offset.y + decal.right * offset.x;
    // V is flipped, so the bottom corners take the region's upper V.
    uvs[vertex++] = region.Min() + Vec2(corner.x, 1 - corner.y) * region.Size();
  }
  mesh->SetVertices(verts);
  mesh->SetUvs(uvs);
  sharedMaterial->SetMainTexture(decal.sprite->Texture);
  ShowColor(decal);
  return decal;
}

void Decals::Remove(const Decal& decal) {
  // Four equal corners have no surface, so nothing is drawn, and the quad stays in the ring.
  std::fill_n(verts.begin() + 4 * decal.index, 4, Vec3(0));
  mesh->SetVertices(verts);
}

Decals::Decal Decals::Reduce(Decal decal, float amount) {
  // Works on the copy passed in, so the caller has to keep the result: lowering 1 by 0.25 twice
  // from the old copy gives 0.75 both times.
  decal.color.a -= amount;
  ShowColor(decal);
  return decal;
}

void Decals::ShowColor(const Decal& decal) {
  std::fill_n(colors.begin() + 4 * decal.index, 4, Color32(decal.color));
  mesh->SetColors(colors);
}
