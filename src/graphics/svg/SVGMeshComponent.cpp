/*
 * Holds one use of a cached mesh and shows it, or its outline, on the node's renderer with the
 * mesh's own materials. `SetMesh` stores the names, changes the use, updates the renderer and then
 * tells the listeners. `GetMesh` goes the same way when only the stored names are there.
 */
#include "graphics/svg/SVGMeshComponent.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frame/Extensions.h"

namespace Kelo {

DESCRIBE(SVGMeshComponent, Behaviour, m_svgBundle, m_svgFilename32, IsOutline);

const List<uint8_t>& SVGMeshComponent::UserTypes() const {
  static const List<uint8_t> kNone;
  return use_.Mesh() ? use_.Mesh()->UserTypes() : kNone;
}

bool SVGMeshComponent::SetMesh(const std::optional<SVGMeshResource::ResourceID>& newResourceID, bool forceReload,
                               bool autoCreateRenderer) {
  // Clearing never ends here, so `OnMeshChange` is raised even when there was no mesh to clear.
  if (newResourceID && newResourceID == use_.ID() && !forceReload) return false;
  m_svgBundle = newResourceID ? newResourceID->BundleName : "";
  m_svgFilename32 = newResourceID ? newResourceID->Filename32 : 0;

  const bool changed = newResourceID || use_.ID();
  try {
    use_.Set(newResourceID);
  } catch (...) {
    Log::Error("The following exception occured on {}", Extensions::HierarchyName(node()));
    throw;
  }
  // The renderer is updated before the event, because listeners such as `NineSliceSVGMesh` read
  // the new mesh from its `SharedMesh`.
  if (changed && autoCreateRenderer) SetupRenderer();
  OnMeshChange.Raise();
  return changed;
}

Ref<Mesh> SVGMeshComponent::GetMesh() {
  // Only the bundle and the file are stored, so a mesh set from them has the default tolerance, no
  // mask and no override material.
  const SVGMeshResource::ResourceID stored(m_svgBundle, m_svgFilename32);
  if (!use_.Mesh() && stored.IsValid()) SetMesh(stored);
  return ShownMesh();
}

bool SVGMeshComponent::HasValidSVG() const {
  return static_cast<bool>(SVGMeshResource::Instance().AcquireResource({m_svgBundle, m_svgFilename32}));
}

Ref<Mesh> SVGMeshComponent::ShownMesh() const {
  if (!use_.Mesh()) return {};
  return IsOutline ? use_.Mesh()->OutlineMesh() : use_.Mesh()->Mesh();
}

void SVGMeshComponent::SetupRenderer() {
  // The renderer is remembered before the materials are assigned. `AssignMaterials` calls
  // `GetMeshRenderer`, which would otherwise come back here.
  if (!m_meshRenderer) m_meshRenderer = GetComponent<MeshRenderer>();
  if (!m_meshRenderer) m_meshRenderer = node()->AddComponent<MeshRenderer>();
  m_meshRenderer->SharedMesh = ShownMesh();
  ResetToDefaultSharedMaterials();
}

Ref<MeshRenderer> SVGMeshComponent::GetMeshRenderer() {
  if (!m_meshRenderer) SetupRenderer();
  return m_meshRenderer;
}

void SVGMeshComponent::ResetToDefaultSharedMaterials() {
  if (IsRenderable() && !use_.Mesh()->Materials().Empty()) AssignMaterials(use_.Mesh()->Materials());
}

void SVGMeshComponent::AssignMaterials(const List<Ref<Material>>& materials) {
  GetMeshRenderer()->Materials = materials;
}

const List<Ref<Material>>& SVGMeshComponent::SharedMaterials() const {
  static const List<Ref<Material>> kNone;
  return use_.Mesh() ? use_.Mesh()->Materials() : kNone;
}

void SVGMeshComponent::OnDestroyed() {
  use_.Set(std::nullopt);
  m_meshRenderer = nullptr;
}

}  // namespace Kelo
