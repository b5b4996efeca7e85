#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Shader.h"

namespace engine::gpu {

/// A compiled shader. Variants that differ only in their drawing state share one, and it lasts as long as the game.
class Program {
 public:
  /// A property that the source reads.
  struct Uniform {
    PropertyId Property;
    int Location;
    uint32_t Type;
    int TextureUnit = -1;
    Vec4 WhenUnset;
    std::optional<Vec4> Sent;
  };

  /// Throws `ContentError` with the driver's message.
  explicit Program(const std::string& body);
  Program(const Program&) = delete;

  /// Null when the shader does not compile, which is logged once.
  static Program* For(const Shader& shader, const List<std::string>& keywords);

  void Use(const Mat4& worldToClip, Vec2 targetSize) const;
  void SetTransform(const Mat4& objectToWorld, const Mat4& objectToClip) const;
  std::vector<Uniform>& Uniforms() { return uniforms_; }
  /// Skips a value that the program has already.
  static void Send(Uniform& uniform, Vec4 value);

 private:
  void FindUniforms();

  uint32_t name_ = 0;
  int objectToWorld_ = -1, worldToClip_ = -1, objectToClip_ = -1, time_ = -1, targetSize_ = -1;
  std::vector<Uniform> uniforms_;
};

}  // namespace engine::gpu
