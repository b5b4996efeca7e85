/*
 * Holds the registry of shaders by name and works out each one's drawing state. Find looks in the
 * registry first and, on a miss, defines what the built-in list and the content tables offer
 * before looking again. Define replaces whatever has the name, while that filling-in skips names
 * already known.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/render/gpu/Context.h"
#include "engine/render/gpu/Program.h"

namespace engine {

DESCRIBE_ENUM(BlendMode, Opaque, Alpha, Premultiplied, Additive, Multiply, Brighten, Screen);
DESCRIBE_ENUM(Comparison, Never, Less, Equal, LessOrEqual, Greater, NotEqual, GreaterOrEqual, Always);
DESCRIBE_ENUM(StencilWrite, Keep, Zero, Replace, Increment, Decrement, Invert);
DESCRIBE(StencilSettings, void, Test, Pass, Reference, ReadMask, WriteMask, TestFrom, PassFrom, ReferenceFrom,
         ReadMaskFrom, WriteMaskFrom);
DESCRIBE(ShaderVariant, void, Name, Source, Defines, Blend, Queue, DepthWrite, DepthTest, ColorWrite, ColorWriteFrom,
         Stencil, Properties);
DESCRIBE(ShaderTable, Asset, Shaders);

PropertyId Codec<PropertyId>::Read(const Data& data) { return data.AsText(); }
Data Codec<PropertyId>::Write(const PropertyId& id) { return id.Name(); }

// Content without properties reads as an empty set rather than as a fault.
AuthoredProperties Codec<AuthoredProperties>::Read(const Data& data) {
  return data.IsNull() ? AuthoredProperties() : data.AsMap();
}

Data Codec<AuthoredProperties>::Write(const AuthoredProperties& properties) { return properties; }

namespace {

// The transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, Ref<Shader>, std::less<>> shadersByName;

Ref<Shader> KnownShader(std::string_view name) {
  const auto found = shadersByName.find(name);
  return found == shadersByName.end() ? nullptr : found->second;
}

void DefineMissingShaders() {
  // The engine's own come first and known names are skipped below, so a table cannot replace
  // "Basic/Opaque", but an earlier call to Define can. Between tables, the first to give a name
  // wins.
  List<ShaderVariant> variants = {
      {.Name = Shader::kOpaque, .Defines = {"OPAQUE"}},
      {.Name = Shader::kTransparent, .Blend = BlendMode::Alpha},
      {.Name = Shader::kAdditive, .Blend = BlendMode::Additive},
      {.Name = Shader::kParticle,
       .Defines = {"PARTICLE_LIGHT"},
       .Blend = BlendMode::Alpha,
       .Properties = Data::Map{{"_ParticleLight", "#ffffff"}}},
  };
  for (const std::string& path : Assets::PathsUnder("shaders")) {
    if (const auto table = Assets::Load<ShaderTable>(path)) variants.AddRange(table->Shaders);
  }
  for (const ShaderVariant& variant : variants) {
    if (!KnownShader(variant.Name)) Shader::Define(variant);
  }
}

}  // namespace

Shader::Shader(ShaderVariant variant) : variant_(std::move(variant)) {
  Name = variant_.Name;
  // Set before the variant's properties, so that a main colour given there wins over white. These
  // read variant_, as the parameter has been moved from.
  defaults_.SetColor(kMainColor, Color::White());
  defaults_.SetAll(variant_.Properties);
}

Ref<Shader> Shader::Find(std::string_view name) {
  // A name that exists nowhere comes this way at every call and goes through all the tables again,
  // so callers do well to keep the result.
  if (!KnownShader(name)) DefineMissingShaders();
  return KnownShader(name);
}

Ref<Shader> Shader::Define(ShaderVariant variant) {
  const Ref<Shader> shader = Assets::Create<Shader>(std::move(variant));
  // Only the registry's entry changes; nothing here destroys the former shader or redirects
  // materials that use it.
  return shadersByName[shader->Name] = shader;
}

List<Ref<Shader>> Shader::All() {
  DefineMissingShaders();
  List<Ref<Shader>> all;
  // The map yields them sorted by name.
  for (const auto& [name, shader] : shadersByName) all.Add(shader);
  return all;
}

int Shader::Queue() const {
  // Alpha blending without a Queue gives 3000; with a Queue of 2450 it gives 2450.
  return variant_.Queue.value_or(variant_.Blend == BlendMode::Opaque ? kOpaqueQueue : kTranslucentQueue);
}

// Follows the blend mode and not the queue: an alpha variant moved to queue 2000 still writes no
// depth unless DepthWrite says so.
bool Shader::WritesDepth() const { return variant_.DepthWrite.value_or(variant_.Blend == BlendMode::Opaque); }

bool Shader::Compile(const List<std::string>& keywords) {
  // The context must exist before a program can be built, so without a driver this stops at the
  // first test.
  return gpu::EnsureContext() && gpu::Program::For(*this, keywords);
}

}  // namespace engine
