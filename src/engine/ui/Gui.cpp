/*
 * Queues what the `OnDraw` handlers ask for, then sorts it and adds it to the draw list. Callers
 * give positions in pixels from the upper left corner with y downwards, and each drawing function
 * turns y round for the list. A draw takes the depth that was set last before it, and depth starts
 * at 0 in each run.
 */
#include "engine/ui/Gui.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/window/Screen.h"

namespace engine::Gui {
namespace {

constexpr int kOverAllCanvases = 100;

struct GuiDraw {
  int depth;
  std::function<void(DrawList&)> add;
};

std::vector<GuiDraw> guiDraws;
int guiDepth = 0;
std::vector<Ref<Mesh>> labelMeshes;  ///< Used again in each frame.
size_t labelCount = 0;

const OverlayTask drawGui(kOverAllCanvases, [](DrawList& list) {
  guiDraws.clear();
  guiDepth = 0;
  labelCount = 0;
  OnDraw.RaiseGuarded();
  // Greater depths are drawn first, so the lowest ends up on top; equal depths keep the order of
  // their calls.
  std::ranges::stable_sort(guiDraws, std::greater(), &GuiDraw::depth);
  for (const GuiDraw& draw : guiDraws) draw.add(list);
});

}  // namespace

Event<> OnDraw;

void SetDepth(int depth) { guiDepth = depth; }

void DrawTexture(Rect area, Ref<Texture> texture, Color tint) {
  // On a screen 768 high, a y of 10 and a height of 50 give a lower edge at 708.
  area.y = Screen::Height() - area.y - area.height;
  guiDraws.push_back({guiDepth, [=](DrawList& list) { list.AddRectangle(area, tint, texture); }});
}

void DrawGraphic(Rect area, Ref<UiGraphic> graphic) {
  graphic->Refresh();
  const Rect own = graphic->rect()->LocalRect();
  const Vec2 scale = area.Size() / own.Size();
  Mat4 toScreen(1);
  toScreen[0][0] = scale.x;
  toScreen[1][1] = scale.y;
  // Moves the lower left corner of the graphic's own rectangle, wherever that lies, onto the lower
  // left corner of the area.
  toScreen[3] = Vec4(Vec2(area.x, Screen::Height() - area.Max().y) - own.Min() * scale, 0, 1);
  guiDraws.push_back({guiDepth, [=](DrawList& list) {
                        for (int i = 0; i < graphic->Materials().Count(); ++i) {
                          list.Add(graphic->Geometry(), i, graphic->Materials()[i], toScreen);
                        }
                      }});
}

void DrawLabel(Vec2 upperLeft, std::string_view text, const TextStyle& style) {
  // The queued draws run only after the handlers, so each label of a frame needs a mesh of its own
  // until then.
  if (labelCount == labelMeshes.size()) labelMeshes.push_back(Assets::Create<Mesh>());
  const Ref<Mesh> mesh = labelMeshes[labelCount++];
  const TextLayout layout = TextLayout::Of(text, style);
  const Vec2 corner(upperLeft.x, Screen::Height() - upperLeft.y - layout.Size.y);
  GlyphAtlas::BuildMesh(layout, corner, GlyphAtlas::RasterSize(style.Size), *mesh);
  guiDraws.push_back({guiDepth, [mesh](DrawList& list) {
                        PropertyBlock glyphs;
                        glyphs.SetTexture(kMainTexture, GlyphAtlas::Picture());
                        list.Add(mesh, 0, Material::Default(Shader::kTransparent), Mat4(1), std::move(glyphs));
                      }});
}

}  // namespace engine::Gui
