/*
 * Ties a renderer's life to the shared grid that cameras cull with. Activation adds it and
 * deactivation removes it; in between, place_ is its index there, and changes to bounds or draws
 * are passed on through that index. Materials are shared until an Own call swaps in copies marked
 * with copiedFor_.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RendererGrid.h"

namespace engine {

DESCRIBE_ENUM(SortingLayer, Background, Default, Foreground, Interface);
DESCRIBE(Renderer, Component, Materials, SortingLayer, SortingOrder);

namespace {

uint32_t renderersBorn = 0;

}  // namespace

Renderer::Renderer() : birth_(renderersBorn++) { isRenderer_ = true; }

detail::RendererGrid& Renderer::Grid() {
  // Allocated once and not deleted, so renderers that go away during static destruction still find
  // a grid.
  static auto& grid = *new detail::RendererGrid;
  return grid;
}

Ref<Material> Renderer::SharedMaterial() const {
  return Materials.Empty() || !Materials.First() ? DefaultMaterial() : Materials.First();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
  if (Materials.Empty()) Materials.Resize(1);
  Materials.First() = material;
}

Ref<Material> Renderer::OwnMaterial() {
  Ref<Material> material = SharedMaterial();
  MakeOwn(material);
  if (material) SetSharedMaterial(material);
  return material;
}

const List<Ref<Material>>& Renderer::OwnMaterials() {
  // Goes first because it fills an empty list with a copy of the default material, which the loop
  // alone would miss.
  OwnMaterial();
  for (Ref<Material>& material : Materials) MakeOwn(material);
  return Materials;
}

void Renderer::MakeOwn(Ref<Material>& material) {
  // The mark makes repeated calls cheap: a material already copied for this renderer is not copied
  // again.
  if (!material || material->copiedFor_ == this) return;
  material = Own(material->Copy());
  material->copiedFor_ = this;
}

Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(Host().LocalToWorld()); }

bool Renderer::IsVisible() const {
  if (!IsActiveAndEnabled()) return false;
  // At frame 10, a last sighting in 9 or 10 counts. The initial -2 fails even at frame 0, where
  // the limit is -1.
  const int seen = place_ >= 0 ? Grid().SeenFrame(place_) : lastSeenFrame_;
  return seen >= Time::FrameCount() - 1;
}

void Renderer::OnAfterAssetLoad() {
  // A clone must not lose its materials when the original goes.
  for (Ref<Material>& material : Materials) {
    if (material && material->copiedFor_) MakeOwn(material);
  }
}

void Renderer::OnActivate() {
  // Keeps activeRenderers_ in step with the grid if activation comes twice.
  if (place_ >= 0) return;
  Grid().Add(*this, TracksBounds(), KeepsDraws());
  ++Host().activeRenderers_;
}

void Renderer::OnDeactivate() {
  if (place_ < 0) return;
  Grid().Remove(*this);
  --Host().activeRenderers_;
}

void Renderer::BoundsChanged() { Grid().MarkStale(*this); }

void Renderer::HearsOfDrawChanges(bool hears) {
  if (place_ >= 0) Grid().Kept(place_).Watching = hears;
}

void Renderer::DrawsChanged() {
  if (place_ >= 0) Grid().Kept(place_).Round = 0;
}

void detail::RenderersMoved(const Node& node) {
  for (Component* component : node.components_) {
    if (component->isRenderer_) static_cast<Renderer*>(component)->BoundsChanged();
  }
}

}  // namespace engine
