/*
 * Compiles shader text into OpenGL programs, finds their uniforms and sends values to them. For
 * looks up a shader with its keywords; on a miss, CompileProgram looks up the finished text and
 * builds a Program only when that is new as well. Use has to come before SetTransform and Send,
 * because those write to whichever program is in use.
 */
#include "engine/render/gpu/Program.h"

#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/gpu/ShaderText.h"

namespace engine::gpu {
namespace {

std::string DriverMessage(GLuint name, decltype(&glGetShaderInfoLog) getLog) {
  std::string message(4096, '\0');
  GLsizei length = 0;
  getLog(name, message.size(), &length, message.data());
  // The length leaves out the closing zero, so this trims the unused rest. A message too long for
  // the buffer arrives cut short.
  message.resize(length);
  return message;
}

void AttachStage(GLuint program, Stage stage, const std::string& body) {
  const GLuint shader = glCreateShader(stage == Stage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
  const std::string preamble = ShaderPreamble(stage);
  // OpenGL joins the two strings into one source, so the same body serves both stages and only the
  // preamble differs.
  const char* parts[] = {preamble.c_str(), body.c_str()};
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts while it is attached.
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw ContentError(DriverMessage(shader, glGetShaderInfoLog));
}

Program* CompileProgram(const Shader& shader, const List<std::string>& keywords) {
  static std::unordered_map<std::string, Program> byBody;
  try {
    const std::string body = ShaderBody(shader.Variant(), keywords);
    // Shaders and keywords that lead to the same text share one program. When the constructor
    // throws, no entry is added. Growing an unordered_map does not move its elements, so the
    // pointer stays good.
    return &byBody.try_emplace(body, body).first->second;
  } catch (const ContentError& error) {
    Log::Error("The shader {} ({}.glsl) does not compile: {}", shader.Name, shader.Variant().Source, error.what());
    return nullptr;
  }
}

}  // namespace

Program::Program(const std::string& body) : name_(glCreateProgram()) {
  AttachStage(name_, Stage::Vertex, body);
  AttachStage(name_, Stage::Fragment, body);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) throw ContentError(DriverMessage(name_, glGetProgramInfoLog));
  FindUniforms();
}

Program* Program::For(const Shader& shader, const List<std::string>& keywords) {
  static std::unordered_map<Ref<const Shader>, std::vector<std::pair<List<std::string>, Program*>>> known;
  auto& programs = known[&shader];
  for (const auto& [itsKeywords, program] : programs) {
    if (itsKeywords == keywords) return program;
  }
  // A failure is remembered as null, so it is logged once for this shader and these keywords, and
  // not tried again at each draw.
  return programs.emplace_back(keywords, CompileProgram(shader, keywords)).second;
}

void Program::FindUniforms() {
  const std::unordered_map<std::string_view, int*> builtIn = {{"uObjectToWorld", &objectToWorld_},
                                                              {"uWorldToClip", &worldToClip_},
                                                              {"uObjectToClip", &objectToClip_},
                                                              {"uTime", &time_},
                                                              {"uTargetSize", &targetSize_}};
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  for (int index = 0, textures = 0; index < count; ++index) {
    char text[128];
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, index, sizeof text, nullptr, &length, &type, text);
    const std::string_view name = text;
    const int location = glGetUniformLocation(name_, text);
    // Built-in uniforms only have their location noted. They stay out of uniforms_, so the painter
    // does not look them up as properties.
    if (const auto found = builtIn.find(name); found != builtIn.end()) {
      *found->second = location;
      continue;
    }
    Uniform& uniform = uniforms_.emplace_back(Uniform{name, location, type});
    // Units are dealt out from 0 in the order the samplers turn up: samplers at indices 1 and 4
    // get units 0 and 1.
    if (type == GL_SAMPLER_2D) uniform.TextureUnit = textures++;
    if (name.ends_with("Transform")) uniform.WhenUnset = Vec4(1, 1, 0, 0);
  }
}

void Program::Use(const Mat4& worldToClip, Vec2 targetSize) const {
  glUseProgram(name_);
  glUniformMatrix4fv(worldToClip_, 1, false, &worldToClip[0][0]);
  // The time is read only here, so draws that follow without a change of program share it.
  glUniform1f(time_, Time::Now());
  glUniform2f(targetSize_, targetSize.x, targetSize.y);
}

void Program::SetTransform(const Mat4& objectToWorld, const Mat4& objectToClip) const {
  if (objectToWorld_ >= 0) glUniformMatrix4fv(objectToWorld_, 1, false, &objectToWorld[0][0]);
  if (objectToClip_ >= 0) glUniformMatrix4fv(objectToClip_, 1, false, &objectToClip[0][0]);
}

void Program::Send(Uniform& uniform, Vec4 value) {
  // OpenGL keeps uniform values with their program, so the last value sent still holds after other
  // programs have been in use.
  if (std::exchange(uniform.Sent, value) == value) return;
  switch (uniform.Type) {
    case GL_FLOAT: return glUniform1f(uniform.Location, value.x);
    case GL_FLOAT_VEC2: return glUniform2f(uniform.Location, value.x, value.y);
    case GL_FLOAT_VEC3: return glUniform3f(uniform.Location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4: return glUniform4f(uniform.Location, value.x, value.y, value.z, value.w);
    case GL_INT:
    case GL_BOOL:
    // Whole numbers travel in x as floats and are rounded here. A uniform of a type not listed is
    // not sent at all.
    case GL_SAMPLER_2D: return glUniform1i(uniform.Location, RoundToInt(value.x));
  }
}

}  // namespace engine::gpu
