/*
 * Overwrites the colours of the renderer's own mesh, on the first frame if `ApplyOnStart` is set,
 * or whenever `ApplyTint` is called.
 */
#include "graphics/svg/VertexTint.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

DESCRIBE(VertexTint, Behaviour, tint, ApplyOnStart);

void VertexTint::OnFirstFrame() {
  if (ApplyOnStart) ApplyTint(tint);
}

void VertexTint::ApplyTint(Color32 color) {
  Ref<Mesh> mesh = GetComponent<MeshRenderer>()->OwnMesh();
  mesh->SetColors(List<Color32>(mesh->VertexCount(), color));
}
