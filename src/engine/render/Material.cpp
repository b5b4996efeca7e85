/*
 * Ties a shader, found by name when first needed, to property values, keywords and an optional
 * queue. Changes to what decides a draw's queue or shader move on one counter shared by all
 * materials, which others compare with the number they kept. Values that a material lacks come
 * from its shader, so even a getter may have to find the shader first.
 */
#include "engine/render/Material.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {

DESCRIBE(Material, Asset, ShaderName, Properties, Keywords, Queue);

namespace {

uint32_t materialsRound = 1;

/// Never 0, which is no round.
void NextRound() {
  if (++materialsRound == 0) materialsRound = 1;
}

}  // namespace

uint32_t Material::Round() { return materialsRound; }

Material::QueueSlot& Material::QueueSlot::operator=(std::optional<int> queue) {
  // Compares as plain optionals, and leaves the round alone when nothing changes, so that what
  // others kept still holds.
  if (queue == static_cast<const std::optional<int>&>(*this)) return *this;
  std::optional<int>::operator=(queue);
  NextRound();
  return *this;
}

Material::Material(Ref<Shader> shader) { SetShader(shader); }

Ref<Material> Material::Create(std::string_view shaderName) {
  const Ref<Shader> shader = Shader::Find(shaderName);
  if (!shader) throw Fault(fmt::format("There is no shader named '{}'", shaderName));
  const Ref<Material> material = Assets::Create<Material>(shader);
  material->Name = shaderName;
  return material;
}

Ref<Material> Material::Default(std::string_view shaderName) {
  static std::map<std::string, Ref<Material>, std::less<>> shared;
  const auto found = shared.find(shaderName);
  // An entry whose material was destroyed tests false, and is replaced by a new one below.
  if (found != shared.end() && found->second) return found->second;
  return shared[std::string(shaderName)] = Create(shaderName);
}

Ref<Material> Material::Copy() const {
  const Ref<Material> copy = Assets::Create<Material>();
  // The cast assigns only the property values and their version. The rest is copied by hand,
  // without the mark of the renderer that the original was copied for.
  static_cast<PropertyBlock&>(*copy) = *this;
  copy->Name = Name;
  copy->ShaderName = ShaderName;
  copy->Keywords = Keywords;
  copy->Queue = Queue;
  copy->shader_ = shader_;
  return copy;
}

Ref<Shader> Material::GetShader() const {
  // This must come before the search below, which overwrites the lost reference.
  if (!shader_ && !shader_.IsUnset()) NextRound();  // Its shader went, and another may have another queue.
  if (!shader_) shader_ = Shader::Find(ShaderName);
  if (!shader_) {
    Log::Error("The material '{}' asks for the shader '{}', which does not exist", Name, ShaderName);
    shader_ = Shader::Find(Shader::kTransparent);
  }
  return shader_;
}

void Material::SetShader(Ref<Shader> shader) {
  if (shader == shader_) return;
  ShaderName = shader->Name;
  shader_ = shader;
  NextRound();
}

int Material::DrawQueue() const { return Queue ? *Queue : GetShader()->Queue(); }

void Material::SetKeyword(const std::string& keyword, bool enabled) {
  // Removing first keeps a keyword from being listed twice, and sorting makes the list the same in
  // whatever order keywords were enabled.
  Keywords.Remove(keyword);
  if (enabled) Keywords.Add(keyword);
  Keywords.Sort();
}

void Material::OnAfterAssetLoad() {
  NextRound();  // Its queue and shader may have been written as they were read.
  SetAll(Properties);
  GetShader();  // Reports a wrong name while baking.
}

void Material::OnDestroyed() {
  NextRound();
  Clear();
}

const PropertyBlock::Value* Material::FindFallback(PropertyId id) const { return GetShader()->Defaults().Find(id); }

}  // namespace engine
