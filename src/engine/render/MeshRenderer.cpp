#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace engine {

DESCRIBE(MeshRenderer, Renderer, SharedMesh);

MeshRenderer::MeshSlot& MeshRenderer::MeshSlot::operator=(Ref<Mesh> mesh) {
  if (mesh == *this) return *this;
  Ref<Mesh>::operator=(mesh);
  // The slot is only ever a renderer's field.
  auto& renderer = *reinterpret_cast<MeshRenderer*>(reinterpret_cast<char*>(this) - offsetof(MeshRenderer, SharedMesh));
  renderer.MeshChanged();
  return *this;
}

Ref<Mesh> MeshRenderer::OwnMesh() {
  if (!SharedMesh || SharedMesh->copiedFor_ != this) {
    SharedMesh = Own(SharedMesh ? SharedMesh->Copy() : Assets::Create<Mesh>());
    SharedMesh->copiedFor_ = this;
  }
  return SharedMesh;
}

Bounds MeshRenderer::LocalBounds() const { return SharedMesh ? SharedMesh->LocalBounds() : Bounds(); }

void MeshRenderer::Draw(DrawList& list) {
  Mesh* mesh = SharedMesh.Get();
  if (!mesh) return;
  const Mat4& toWorld = Host().LocalToWorld();
  const int lastSubmesh = mesh->SubmeshCount() - 1;
  for (int i = 0; i < Materials.Count(); ++i) list.Add(*mesh, std::min(i, lastSubmesh), Materials[i].Get(), toWorld);
}

void MeshRenderer::OnBoundsMeasured() {
  if (SharedMesh) SharedMesh->Watch(*this);
  // Until the mesh tells of a change, or the renderer is given another.
  HearsOfDrawChanges(true);
}

void MeshRenderer::MeshChanged() {
  BoundsChanged();
  // The mesh tells once: until the bounds are measured again, nothing more would be heard of it.
  HearsOfDrawChanges(false);
  DrawsChanged();
}

void MeshRenderer::OnAfterAssetLoad() {
  Renderer::OnAfterAssetLoad();
  MeshChanged();                                        // Its mesh may have been written as it was read, past the slot.
  if (SharedMesh && SharedMesh->copiedFor_) OwnMesh();  // A clone must not lose its mesh when the original goes.
}

}  // namespace engine
