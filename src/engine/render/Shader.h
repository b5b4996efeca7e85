#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Assets.h"

namespace engine {

enum class BlendMode {
  Opaque,
  Alpha,
  Premultiplied,
  Additive,  ///< behind + colour × alpha
  Multiply,  ///< behind × colour
  Brighten,  ///< behind + behind × colour
  Screen,    ///< colour + behind × (1 - colour)
};

// Materials can give these by number.
enum class Comparison { Never = 1, Less, Equal, LessOrEqual, Greater, NotEqual, GreaterOrEqual, Always };
enum class StencilWrite { Keep, Zero, Replace, Increment, Decrement, Invert };

/// Lower queues are drawn first. Those from `kFirstTranslucentQueue` on are drawn back to front, after all others.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kFirstTranslucentQueue = 2501;
inline constexpr int kTranslucentQueue = 3000;

/// How a shader uses the stencil buffer. A `...From` field names a property that overrides its neighbour.
struct StencilSettings {
  Comparison Test = Comparison::Always;  ///< Of the reference against the buffer.
  StencilWrite Pass = StencilWrite::Keep;
  int Reference = 1;
  int ReadMask = 255;
  int WriteMask = 255;
  std::optional<PropertyId> TestFrom, PassFrom, ReferenceFrom, ReadMaskFrom, WriteMaskFrom;
};

/// Values as content gives them, in the form that `PropertyBlock::SetAll` takes.
struct AuthoredProperties : Data {
  using Data::Data;
};

/// One named shader: a source, with the defines and drawing state that make this variant of it. See docs/drawing.md.
struct ShaderVariant {
  std::string Name;
  std::string Source = "basic";  ///< "shaders/<Source>.glsl"; "basic" is the engine's own.
  List<std::string> Defines;     ///< "NAME" or "NAME value".
  BlendMode Blend = BlendMode::Opaque;
  std::optional<int> Queue;        ///< By default, opaque or translucent as the blend mode is.
  std::optional<bool> DepthWrite;  ///< By default, only when opaque.
  Comparison DepthTest = Comparison::LessOrEqual;
  bool ColorWrite = true;
  std::optional<PropertyId> ColorWriteFrom;  ///< A property that turns colour off when it is 0.
  std::optional<StencilSettings> Stencil;
  AuthoredProperties Properties;  ///< Defaults.
};

/// A data asset under "shaders/". All of them together are the game's shaders.
class ShaderTable : public Asset {
 public:
  List<ShaderVariant> Shaders;
};

/// How a material is drawn. `Name` is the variant's whole name.
class Shader : public Asset {
 public:
  // The engine's own. All show "_MainTex" × "_Color" × the vertex colour.
  static constexpr const char* kOpaque = "Basic/Opaque";
  static constexpr const char* kTransparent = "Basic/Transparent";
  static constexpr const char* kAdditive = "Basic/Additive";
  static constexpr const char* kParticle = "Basic/Particle";  ///< Transparent, × the global "_ParticleLight".

  explicit Shader(ShaderVariant variant);

  /// Null when there is none of that name.
  static Ref<Shader> Find(std::string_view name);
  /// Adds one that is in no table, in place of any of the same name.
  static Ref<Shader> Define(ShaderVariant variant);
  static List<Ref<Shader>> All();

  const ShaderVariant& Variant() const { return variant_; }
  const PropertyBlock& Defaults() const { return defaults_; }
  int Queue() const;
  bool WritesDepth() const;

  /// Compiles it now and not at its first use. False when that fails, which is logged.
  bool Compile(const List<std::string>& keywords = {});

 private:
  ShaderVariant variant_;
  PropertyBlock defaults_;
};

DECLARE_CODEC(PropertyId);
DECLARE_CODEC(AuthoredProperties);

}  // namespace engine
