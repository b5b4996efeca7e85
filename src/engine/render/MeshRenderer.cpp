#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace engine {

DESCRIBE(MeshRenderer, Renderer, SharedMesh);

Ref<Mesh> MeshRenderer::OwnMesh() {
  if (!SharedMesh || SharedMesh->copiedFor_ != this) {
    SharedMesh = Own(SharedMesh ? SharedMesh->Copy() : Assets::Create<Mesh>());
    SharedMesh->copiedFor_ = this;
  }
  return SharedMesh;
}

Bounds MeshRenderer::LocalBounds() const { return SharedMesh ? SharedMesh->LocalBounds() : Bounds(); }

void MeshRenderer::Draw(DrawList& list) {
  if (!SharedMesh) return;
  const Mat4& toWorld = node()->LocalToWorld();
  const int lastSubmesh = SharedMesh->SubmeshCount() - 1;
  for (int i = 0; i < Materials.Count(); ++i) list.Add(SharedMesh, std::min(i, lastSubmesh), Materials[i], toWorld);
}

void MeshRenderer::OnAfterAssetLoad() {
  Renderer::OnAfterAssetLoad();
  if (SharedMesh && SharedMesh->copiedFor_) OwnMesh();  // A clone must not lose its mesh when the original goes.
}

}  // namespace engine
