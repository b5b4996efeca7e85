/*
 * Hands one material to the node's `SVGMeshComponent`, when it is set and again at each shader
 * update; the update ignores its light and water arguments, so the same material stays in use.
 */
#include "graphics/svg/SvgMeshInterfaceMaterialOverrider.h"

#include "engine/render/Material.h"
#include "graphics/svg/SVGMeshComponent.h"

DESCRIBE(SvgMeshInterfaceMaterialOverrider, Behaviour, sourceMaterial);

void SvgMeshInterfaceMaterialOverrider::SetSourceMaterial(Ref<Material> material) {
  sourceMaterial = material;
  AssignMaterials();
}

Ref<Material> SvgMeshInterfaceMaterialOverrider::GetCopyOfSourceMaterial() const { return sourceMaterial->Copy(); }

void SvgMeshInterfaceMaterialOverrider::OverrideShaderUpdate(bool, bool, bool) { AssignMaterials(); }

List<Ref<Material>> SvgMeshInterfaceMaterialOverrider::GetOrMakeOverriddenMaterials() {
  // No material gives an empty list, not a list holding null.
  if (!sourceMaterial) return {};
  return {sourceMaterial};
}

void SvgMeshInterfaceMaterialOverrider::AssignMaterials() {
  GetComponent<SVGMeshComponent>()->AssignMaterials(GetOrMakeOverriddenMaterials());
}
