#include "engine/render/Renderer.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace engine {

DESCRIBE_ENUM(SortingLayer, Background, Default, Foreground, Interface);
DESCRIBE(Renderer, Component, Materials, SortingLayer, SortingOrder);

namespace {

uint32_t renderersBorn = 0;

}  // namespace

std::vector<Renderer::Placed> Renderer::active_;

Renderer::Renderer() : birth_(renderersBorn++) {}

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
  OwnMaterial();
  for (Ref<Material>& material : Materials) MakeOwn(material);
  return Materials;
}

void Renderer::MakeOwn(Ref<Material>& material) {
  if (!material || material->copiedFor_ == this) return;
  material = Own(material->Copy());
  material->copiedFor_ = this;
}

Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(node()->LocalToWorld()); }

bool Renderer::IsVisible() const { return IsActiveAndEnabled() && lastSeenFrame_ >= Time::FrameCount() - 1; }

void Renderer::OnAfterAssetLoad() {
  // A clone must not lose its materials when the original goes.
  for (Ref<Material>& material : Materials) {
    if (material && material->copiedFor_) MakeOwn(material);
  }
}

void Renderer::OnActivate() {
  place_ = static_cast<int>(active_.size());
  active_.push_back({this, node().Get()});
}

void Renderer::OnDeactivate() {
  if (place_ < 0) return;
  active_[place_] = active_.back();
  active_[place_].renderer->place_ = place_;
  active_.pop_back();
  place_ = -1;
}

std::span<const Renderer::Placed> Renderer::Active() { return active_; }

}  // namespace engine
