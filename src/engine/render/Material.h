#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace engine {

class Renderer;

/// A shader with values for its properties. The getters fall back on the shader's defaults. In content:
/// `{ShaderName: Basic/Transparent, Properties: {_Color: "#ff000080"}}`.
class Material : public Asset, public PropertyBlock {
 public:
  /// A queue that tells, when it is set, that what some material draws with changed.
  class QueueSlot : public std::optional<int> {
   public:
    using DescribedAs = std::optional<int>;

    QueueSlot() = default;
    QueueSlot(const QueueSlot&) = default;
    QueueSlot& operator=(const QueueSlot& other) { return *this = static_cast<const std::optional<int>&>(other); }
    QueueSlot& operator=(std::optional<int> queue);
  };

  Material() = default;
  explicit Material(Ref<Shader> shader);

  std::string ShaderName = Shader::kTransparent;  ///< Follows `SetShader`.
  AuthoredProperties Properties;                  ///< Only read when loaded from content.
  List<std::string> Keywords;                     ///< Each is defined in the shader's source.
  QueueSlot Queue;                                ///< Overrides the shader's.

  /// Moves on whenever any material's queue or shader changes, or one is destroyed or loaded: what is kept of
  /// what materials draw with holds while it stays.
  static uint32_t Round();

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

  /// The materials in memory, the destroyed ones that are still readable among them.
  static size_t CountInMemory() { return Tally::count; }

 protected:
  void OnAfterAssetLoad() override;
  void OnDestroyed() override;
  const Value* FindFallback(PropertyId id) const override;

 private:
  friend class Renderer;

  struct Tally {
    Tally() { ++count; }
    Tally(const Tally&) : Tally() {}
    Tally& operator=(const Tally&) = default;
    ~Tally() { --count; }
    static inline size_t count = 0;
  };

  mutable Ref<Shader> shader_;
  Ref<Renderer> copiedFor_;
  [[no_unique_address]] Tally tally_;
};

}  // namespace engine
