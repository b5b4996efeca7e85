#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace engine {

class Renderer;

/// A shader with values for its properties. The getters fall back on the shader's defaults. In content:
/// `{ShaderName: Basic/Transparent, Properties: {_Color: "#ff000080"}}`.
class Material : public Asset, public PropertyBlock {
 public:
  Material() = default;
  explicit Material(Ref<Shader> shader);

  std::string ShaderName = Shader::kTransparent;  ///< Follows `SetShader`.
  AuthoredProperties Properties;                  ///< Only read when loaded from content.
  List<std::string> Keywords;                     ///< Each is defined in the shader's source.
  std::optional<int> Queue;                       ///< Overrides the shader's.

  /// Throws when there is no such shader.
  static Ref<Material> Create(std::string_view shaderName);
  /// A plain material of the named shader, shared by all who ask: do not change or destroy it.
  static Ref<Material> Default(std::string_view shaderName);
  /// The caller destroys it, or has a component `Own` it.
  Ref<Material> Copy() const;

  Ref<Shader> GetShader() const;
  /// Keeps the properties and keywords.
  void SetShader(Ref<Shader> shader);
  int DrawQueue() const;

  Color MainColor() const { return GetColor(kMainColor); }
  void SetMainColor(Color color) { SetColor(kMainColor, color); }
  Ref<Texture> MainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(Ref<Texture> texture) { SetTexture(kMainTexture, texture); }

  void SetKeyword(const std::string& keyword, bool enabled);

 protected:
  void OnAfterAssetLoad() override;
  void OnDestroyed() override;
  const Value* FindFallback(PropertyId id) const override;

 private:
  friend class Renderer;

  mutable Ref<Shader> shader_;
  Ref<Renderer> copiedFor_;
};

}  // namespace engine
