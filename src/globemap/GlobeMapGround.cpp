/*
 * Swaps the ground mesh's materials for ones from a lookup shared in form with SkewableMapObject.
 * OnCreate registers it as the SVG mesh's shader listener, and OverrideShaderUpdate then does the
 * swap once.
 */
#include "globemap/GlobeMapGround.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "globemap/SkewableMapObject.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterface.h"

DESCRIBE(GlobeMapGround, Behaviour);

void GlobeMapGround::OnCreate() {
  if (const Ref<SvgMeshInterface> svg = GetComponent<SvgMeshInterface>()) {
    svg->ShaderOverrideListener = Ref<ISvgMeshShaderOverride>(this);
  }
}

List<Ref<Material>> GlobeMapGround::GetOrMakeOverriddenMaterials() {
  if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
  // Creates nothing: it returns the renderer's present materials, or an empty list without a
  // renderer.
  return meshRenderer ? meshRenderer->Materials : List<Ref<Material>>();
}

void GlobeMapGround::OverrideShaderUpdate(bool unlit, bool /*inWater*/, bool /*tryForceUpdate*/) {
  // After one successful pass later calls are ignored, so the first value of unlit stays in force.
  // Returning early for lack of a renderer leaves isSetup false, and a later call tries again.
  if (!App::IsPlaying() || isSetup) return;
  if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
  if (!meshRenderer) {
    if (const Ref<SVGMeshComponent> mesh = GetComponent<SVGMeshComponent>()) meshRenderer = mesh->GetMeshRenderer();
  }
  if (!meshRenderer) return;
  if (materialLookup.empty()) {
    materialLookup = SkewableMapObject::MakeMaterialLookup(OPAQUE_MATERIAL, TRANSPARENT_MATERIAL, false);
  }
  const int baseKey = unlit ? 0 : static_cast<int>(SvgMeshInterface::ShaderFlags::Lit);
  List<Ref<Material>> materials = meshRenderer->Materials;
  const Ref<SVGMeshComponent> mesh = GetComponent<SVGMeshComponent>();
  for (int i = 0; i < materials.Count(); ++i) {
    // Empty entries keep their place, because i also selects the user type in the mesh.
    if (!materials[i]) continue;
    const int key = SkewableMapObject::MaterialKey(*materials[i], baseKey, false);
    materials[i] = materialLookup.at(SkewableMapObject::UserTypeKey(key, SkewableMapObject::UserTypeOf(mesh, i)));
  }
  meshRenderer->Materials = std::move(materials);
  isSetup = true;
}
