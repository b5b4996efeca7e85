/*
 * Declares the painter and the records of OpenGL state that it compares between draws. A painter
 * serves one target size and one worldToClip matrix, both fixed when it is made.
 */
#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"

namespace engine::gpu {

class Program;
class Surface;

// Ignored makes each draw pass the depth test and leave the depth buffer as it is.
enum class DepthUse { AsShaderSays, Ignored };

/// Makes a run of draws on the bound surface, changing only the state that differs from one to the next.
class Painter {
 public:
  Painter(const Surface& surface, const Mat4& worldToClip, DepthUse depthUse);

  void Paint(const DrawList::Draw& draw);

 private:
  struct DepthState {
    Comparison Test;
    bool Write;

    bool operator==(const DepthState&) const = default;
  };

  struct StencilState {
    Comparison Test = Comparison::Always;
    StencilWrite Pass = StencilWrite::Keep;
    int Reference = 0, ReadMask = 0, WriteMask = 0;

    bool operator==(const StencilState&) const = default;
  };

  void SetBlend(BlendMode blend);
  void SetDepth(DepthState depth);
  void SetStencil(StencilState stencil);
  void SetColorWrite(bool write);
  void SetState(const DrawList::Draw& draw, const Shader& shader);
  void SetUniforms(const DrawList::Draw& draw, const Shader& shader);

  Mat4 worldToClip_;
  Vec2 targetSize_;
  DepthUse depthUse_;
  Program* program_ = nullptr;
  // Only compared, never followed.
  const Mesh* mesh_ = nullptr;
  // These start empty, and an empty optional equals no value, so the first draw sends its state
  // whatever the context held before.
  std::optional<Mat4> toWorld_;
  std::optional<BlendMode> blend_;
  std::optional<DepthState> depth_;
  std::optional<StencilState> stencil_;
  std::optional<bool> colorWrite_;
};

}  // namespace engine::gpu
