/*
 * Rebuilds a graphic's mesh and materials only when something they depend on has changed.
 * `Refresh` compares the rectangle and colour with those of the last build, and lets subclasses
 * mark more as dirty through the hooks.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

DESCRIBE(engine::UiGraphic, engine::Behaviour, color, TakesPointers, Maskable);
DESCRIBE(engine::UiMask, engine::Component, ShowGraphic);
DESCRIBE(engine::UiGroup, engine::Component, Alpha, Interactable, TakesPointers);

namespace engine {

Ref<UiRect> UiGraphic::rect() const {
  const Ref<UiRect> rect = GetComponent<UiRect>();
  // Adding the missing rectangle here lets the other methods use the result without a test.
  return rect ? rect : node()->AddComponent<UiRect>();
}

void UiGraphic::Refresh() {
  if (rect()->Size() != builtRect_.Size()) OnRectSizeChanged();
  CheckForChanges();
  // Read after both hooks, so that a size they change is built in this same refresh.
  const Rect area = rect()->LocalRect();
  if (geometryDirty_ || area != builtRect_ || color != builtColor_) {
    builtRect_ = area;
    builtColor_ = color;
    // Cleared before the rebuild, so a mark made during it lasts until the next refresh.
    geometryDirty_ = false;
    RebuildGeometry();
  }
  if (std::exchange(materialsDirty_, false)) RebuildMaterials();
}

Ref<Mesh> UiGraphic::Geometry() {
  if (!geometry_) geometry_ = Own(Assets::Create<Mesh>());
  return geometry_;
}

Ref<Material> UiGraphic::DefaultMaterial() {
  // Created at the first call and shared by all graphics that use it, so changing it changes them
  // all. Masks can still differ, as the stencil settings are read from named properties given with
  // each draw.
  static const Ref<Material> material = Assets::Create<Material>(Shader::Define({
      .Name = "Interface/Default",
      .Blend = BlendMode::Alpha,
      .ColorWriteFrom = "_ColorMask",
      .Stencil = StencilSettings{.TestFrom = "_StencilComp",
                                 .PassFrom = "_StencilOp",
                                 .ReferenceFrom = "_Stencil",
                                 .ReadMaskFrom = "_StencilReadMask",
                                 .WriteMaskFrom = "_StencilWriteMask"},
  }));
  return material;
}

void UiGraphic::RebuildMaterials() { materials_ = {DefaultMaterial()}; }

}  // namespace engine
