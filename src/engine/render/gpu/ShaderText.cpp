/*
 * Builds the GLSL text of a shader as two strings: a preamble that depends on the stage, and a
 * body that does not. The preamble defines `VERTEX` or `FRAGMENT` and turns `VARYING` into `out`
 * or `in`, so one body can hold both stages and declare once what passes between them. The body is
 * the variant's defines, the keywords, and then either the built-in source or a file with its
 * includes expanded in place. GLSL wants `#version` first, so the preamble has to stand in front
 * of the body.
 */
#include "engine/render/gpu/ShaderText.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

#include "engine/render/gpu/MeshBuffer.h"
#include "engine/storage/Files.h"

namespace engine::gpu {
namespace {

constexpr const char* kCommonPreamble = R"(#version 300 es
precision highp float;
precision highp int;
uniform mat4 uObjectToWorld;
uniform mat4 uWorldToClip;
uniform mat4 uObjectToClip;
uniform float uTime;
uniform vec2 uTargetSize;
)";

// The empty braces are filled in by `ShaderPreamble` through `fmt::format`, in the order written
// here. A literal brace added to this text must be doubled.
constexpr const char* kVertexPreamble = R"(#define VERTEX
#define VARYING out
layout(location = {}) in vec3 aPosition;
layout(location = {}) in vec4 aColor;
layout(location = {}) in vec2 aUv;
layout(location = {}) in vec2 aSecondUv;
layout(location = {}) in vec3 aNormal;
)";

constexpr const char* kFragmentPreamble = R"(#define FRAGMENT
#define VARYING in
out vec4 oColor;
)";

// `_MainTexTransform` holds the scale in xy and the offset in zw: with (2, 2, 0.5, 0), a uv of
// (0.25, 1) becomes (1, 2).
constexpr const char* kBasicSource = R"(
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTexTransform;
#ifdef PARTICLE_LIGHT
uniform vec4 _ParticleLight;
#endif

void main() {
  vColor = aColor * _Color;
#ifdef PARTICLE_LIGHT
  vColor.rgb *= _ParticleLight.rgb;
#endif
  vUv = aUv * _MainTexTransform.xy + _MainTexTransform.zw;
  gl_Position = uObjectToClip * vec4(aPosition, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() {
  oColor = vColor * texture(_MainTex, vUv);
#ifdef OPAQUE
  oColor.a = 1.0;
#endif
}
#endif
)";

/// Each file is included once. The line numbers in the driver's messages are those of the file.
void AppendShaderFile(std::string& text, const std::string& file, std::set<std::string>& included) {
  // Marked before it is read, so files that include each other end here instead of recursing
  // without end.
  if (!included.insert(file).second) return;
  const std::optional<std::string> source = Files::ReadPackage("assets/shaders/" + file);
  if (!source) throw ContentError(fmt::format("there is no file shaders/{}", file));

  constexpr std::string_view kInclude = "#include \"";
  std::istringstream lines(*source);
  text += "#line 1\n";
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    // Only a directive at the very start of a line is expanded. The name is what stands between
    // the first quote and the last.
    if (line.starts_with(kInclude)) {
      AppendShaderFile(text, line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), included);
      text += fmt::format("#line {}\n", number + 1);
    } else {
      text += line + "\n";
    }
  }
}

}  // namespace

std::string ShaderBody(const ShaderVariant& variant, const List<std::string>& keywords) {
  std::string text;
  for (const std::string& define : variant.Defines) text += fmt::format("#define {}\n", define);
  for (const std::string& keyword : keywords) text += fmt::format("#define {}\n", keyword);
  // This name stands for the built-in source, and no file is looked for.
  if (variant.Source == "basic") return text + kBasicSource;
  std::set<std::string> included;
  AppendShaderFile(text, variant.Source + ".glsl", included);
  return text;
}

std::string ShaderPreamble(Stage stage) {
  if (stage == Stage::Fragment) return std::string(kCommonPreamble) + kFragmentPreamble;
  return kCommonPreamble + fmt::format(kVertexPreamble, +kPositionAttribute, +kColorAttribute, +kUvAttribute,
                                       +kSecondUvAttribute, +kNormalAttribute);
}

}  // namespace engine::gpu
