/*
 * Carries out draws with OpenGL, one for each call of Paint. Paint chooses the program first,
 * because transforms and uniforms go to the program in use, then sets the state and draws the
 * mesh. The blend, depth, stencil and color setters skip their calls when the value matches the
 * last one sent, so other code must not change that state while a painter is at work.
 */
#include "engine/render/gpu/Painter.h"

#include <GLES3/gl3.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gpu/MeshBuffer.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/Surface.h"
#include "engine/render/gpu/TextureBuffer.h"

namespace engine::gpu {
namespace {

// Earlier blocks win, so a value set for one draw beats the same property in the material, and the
// shader's defaults come last. Null means that no block has it.
const PropertyBlock::Value* FindProperty(PropertyId id, const DrawList::Draw& draw, const Shader& shader) {
  const PropertyBlock* const blocks[] = {draw.Properties, draw.RendererProperties, draw.Material, &ShaderGlobals(),
                                         &shader.Defaults()};
  for (const PropertyBlock* block : blocks) {
    if (const PropertyBlock::Value* value = block ? block->Find(id) : nullptr) return value;
  }
  return nullptr;
}

GLenum GlComparison(Comparison comparison) {
  const bool named = comparison >= Comparison::Never && comparison <= Comparison::Always;
  // Relies on Comparison listing its values in OpenGL's order, where the constants are
  // consecutive. A property can supply a number outside the enum, and that becomes GL_ALWAYS.
  return named ? GL_NEVER + static_cast<int>(comparison) - static_cast<int>(Comparison::Never) : GL_ALWAYS;
}

GLenum GlStencilWrite(StencilWrite write) {
  switch (write) {
    case StencilWrite::Zero: return GL_ZERO;
    case StencilWrite::Replace: return GL_REPLACE;
    case StencilWrite::Increment: return GL_INCR;
    case StencilWrite::Decrement: return GL_DECR;
    case StencilWrite::Invert: return GL_INVERT;
    default: return GL_KEEP;
  }
}

Texture& BlankTexture() {
  static Ref<Texture> white;
  if (!white) white = Assets::Create<Texture>(1, 1, Color::White());
  return *white;
}

}  // namespace

Painter::Painter(const Surface& surface, const Mat4& worldToClip, DepthUse depthUse)
    : worldToClip_(worldToClip), targetSize_(surface.Size()), depthUse_(depthUse) {
  // The test stays on even when depth is ignored: SetState then asks for a comparison that passes
  // everything, with writing off.
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_DITHER);
  // Meshes without colors leave this attribute's array disabled and read this constant, so they
  // count as white.
  glVertexAttrib4f(kColorAttribute, 1, 1, 1, 1);
}

void Painter::Paint(const DrawList::Draw& draw) {
  const Shader& shader = *draw.Material->GetShader();
  Program* program = Program::For(shader, draw.Material->Keywords);
  if (!program) return;
  if (std::exchange(program_, program) != program) {
    program->Use(worldToClip_, targetSize_);
    // Uniforms belong to a program, so the transform sent to the last one says nothing about this
    // one and has to be sent again.
    toWorld_.reset();
  }
  if (std::exchange(toWorld_, draw.ToWorld) != draw.ToWorld) {
    program->SetTransform(draw.ToWorld, worldToClip_ * draw.ToWorld);
  }
  SetState(draw, shader);
  SetUniforms(draw, shader);

  // Asked for on every draw, even of the same mesh, so that a mesh changed in between is uploaded
  // again.
  const MeshBuffer& buffer = MeshBuffer::Of(*draw.Mesh);
  if (std::exchange(mesh_, draw.Mesh) != draw.Mesh) buffer.Bind();
  buffer.Draw(draw.Submesh);
}

void Painter::SetState(const DrawList::Draw& draw, const Shader& shader) {
  const auto setting = [&]<class T>(T fixed, std::optional<PropertyId> from) {
    const PropertyBlock::Value* value = from ? FindProperty(*from, draw, shader) : nullptr;
    // Properties hold floats, so 2.0 is rounded to 2 and then cast to the enum, number or bool
    // that the setting needs.
    return value ? static_cast<T>(RoundToInt(value->Numbers.x)) : fixed;
  };
  const ShaderVariant& variant = shader.Variant();
  SetBlend(variant.Blend);
  SetColorWrite(setting(variant.ColorWrite, variant.ColorWriteFrom));
  SetDepth(depthUse_ == DepthUse::Ignored ? DepthState{Comparison::Always, false}
                                          : DepthState{variant.DepthTest, shader.WritesDepth()});
  if (const auto& stencil = variant.Stencil) {
    SetStencil({setting(stencil->Test, stencil->TestFrom), setting(stencil->Pass, stencil->PassFrom),
                setting(stencil->Reference, stencil->ReferenceFrom), setting(stencil->ReadMask, stencil->ReadMaskFrom),
                setting(stencil->WriteMask, stencil->WriteMaskFrom)});
  } else {
    SetStencil({});
  }
}

void Painter::SetUniforms(const DrawList::Draw& draw, const Shader& shader) {
  for (Program::Uniform& uniform : program_->Uniforms()) {
    const PropertyBlock::Value* value = FindProperty(uniform.Property, draw, shader);
    if (uniform.TextureUnit < 0) {
      Program::Send(uniform, value ? value->Numbers : uniform.WhenUnset);
      continue;
    }
    // The sampler is told a unit number, which Send skips when it is unchanged. The texture itself
    // is bound each time, since other programs use the same units.
    Program::Send(uniform, Vec4(uniform.TextureUnit));
    glActiveTexture(GL_TEXTURE0 + uniform.TextureUnit);
    TextureBuffer::Bind(value && value->Picture ? *value->Picture : BlankTexture());
  }
}

void Painter::SetBlend(BlendMode blend) {
  if (std::exchange(blend_, blend) == blend) return;
  if (blend == BlendMode::Opaque) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // Only what covers the picture adds to its alpha; light and shade leave that alone.
  const auto cover = [](GLenum source) {
    // Alpha adds up as source + behind * (1 - source), so 0.5 over 0.5 gives 0.75.
    glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  };
  const auto shade = [](GLenum source, GLenum behind) { glBlendFuncSeparate(source, behind, GL_ZERO, GL_ONE); };
  switch (blend) {
    case BlendMode::Premultiplied: return cover(GL_ONE);
    case BlendMode::Additive: return shade(GL_SRC_ALPHA, GL_ONE);
    case BlendMode::Multiply: return shade(GL_DST_COLOR, GL_ZERO);
    // Adds source * behind to what is there: 0.5 over 0.4 gives 0.6, where Multiply would give 0.2
    // and Screen 0.7.
    case BlendMode::Brighten: return shade(GL_DST_COLOR, GL_ONE);
    case BlendMode::Screen: return shade(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    default: return cover(GL_SRC_ALPHA);
  }
}

void Painter::SetDepth(DepthState depth) {
  if (std::exchange(depth_, depth) == depth) return;
  glDepthFunc(GlComparison(depth.Test));
  glDepthMask(depth.Write);
}

void Painter::SetStencil(StencilState stencil) {
  if (std::exchange(stencil_, stencil) == stencil) return;
  // The default state passes everything and writes nothing, so switching the test off has the same
  // effect.
  if (stencil == StencilState{}) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GlComparison(stencil.Test), stencil.Reference, stencil.ReadMask);
  // Only a pixel that passes both the stencil and the depth test changes the stencil.
  glStencilOp(GL_KEEP, GL_KEEP, GlStencilWrite(stencil.Pass));
  glStencilMask(stencil.WriteMask);
}

void Painter::SetColorWrite(bool write) {
  if (std::exchange(colorWrite_, write) != write) glColorMask(write, write, write, write);
}

}  // namespace engine::gpu
