/*
 * Lays out the canvases late in the frame, draws their graphics and finds the one under a pointer.
 * Active canvases register in one list, from which `Canvas::All` picks the outermost and sorts
 * them. Drawing goes from parent to child and from first to last, while the pointer search runs
 * the other way, so what is drawn last is asked first. Masks nest through the stencil: a mask sets
 * a bit, its children are tested against it, and a second draw clears it. Overlays are drawn by a
 * task of their own, the others through `Draw`.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rendering.h"
#include "engine/ui/UiGraphic.h"
#include "engine/window/Screen.h"

DESCRIBE_ENUM(engine::CanvasMode, Overlay, Camera, World);
DESCRIBE(engine::Canvas, engine::Renderer, Mode, Camera, PlaneDistance, ReferenceSize, Match, TakesPointers);

namespace engine {
namespace {

constexpr int kMaxMaskDepth = 8;  ///< One bit of the stencil for each.

List<Ref<Canvas>> activeCanvases;

const FrameTask layOutCanvases(Phase::Late, 0, [] {
  // `All` returns a new list, so a canvas that comes or goes during layout does not disturb the
  // loop.
  for (const Ref<Canvas> canvas : Canvas::All()) canvas->LayOut();
});

const OverlayTask drawOverlayCanvases(0, [](DrawList& list) {
  for (const Ref<Canvas> canvas : Canvas::All()) {
    if (canvas->IsOverlay()) canvas->DrawGraphics(list);
  }
});

template <class T>
T* EnabledOn(const Node& node) {
  T* component = node.GetComponent<T>().Get();
  return component && component->IsEnabled() ? component : nullptr;
}

bool IsShownOnCanvas(const Node& node) {
  const Ref<Canvas> canvas = node.GetComponent<Canvas>();
  // A look at the node itself is enough, because the walks that call this stop at a hidden parent.
  return node.IsActiveSelf() && (!canvas || canvas->IsEnabled());
}

/// How one draw of a graphic uses the stencil. Inside n masks, the lowest n bits are set.
struct StencilUse {
  int maskDepth = 0;
  StencilWrite write = StencilWrite::Keep;  ///< Of the next bit.
  bool showsColor = true;
};

void AddGraphicDraws(DrawList& list, UiGraphic& graphic, float alpha, StencilUse stencil) {
  static const PropertyId kReference("_Stencil"), kTest("_StencilComp"), kWrite("_StencilOp");
  static const PropertyId kReadMask("_StencilReadMask"), kWriteMask("_StencilWriteMask"), kColorMask("_ColorMask");
  // At depth 2 the enclosing bits are 3 and the next bit is 4. A mask is tested with 7 & 3 against
  // the lower bits and, through write mask 4, replaces only its own bit, which gives 7. Clearing
  // that bit leaves 3, as the outer masks need it.
  const int nextBit = 1 << stencil.maskDepth, enclosingBits = nextBit - 1;
  const bool writes = stencil.write != StencilWrite::Keep;

  PropertyBlock block;
  block.SetInt(kReference, writes ? enclosingBits | nextBit : enclosingBits);
  block.SetInt(kTest, static_cast<int>(stencil.maskDepth > 0 ? Comparison::Equal : Comparison::Always));
  block.SetInt(kWrite, static_cast<int>(stencil.write));
  block.SetInt(kReadMask, enclosingBits);
  block.SetInt(kWriteMask, writes ? nextBit : 0);
  block.SetInt(kColorMask, stencil.showsColor ? 15 : 0);
  if (graphic.MainTexture()) block.SetTexture(kMainTexture, graphic.MainTexture());

  for (int i = 0; i < graphic.Materials().Count(); ++i) {
    const Ref<Material> material = graphic.Materials()[i];
    if (material && alpha < 1) block.SetColor(kMainColor, material->MainColor() * Color(1, 1, 1, alpha));
    list.Add(graphic.Geometry(), i, material, graphic.node()->LocalToWorld(), block);
  }
}

/// What one enclosing mask lets through: the box around its geometry, in its own plane.
struct Clip {
  Mat4 fromWorld;
  Bounds area;
};

/// Whether some of the graphic may show through every enclosing mask. Its geometry's box, seen in each mask's plane,
/// is held against the mask's box: one that lies wholly outside any of them would only be clipped away, so it is not
/// drawn at all. What does show is clipped to the mask's shape by the stencil.
bool ShowsThroughMasks(UiGraphic& graphic, const List<Clip>& clips) {
  const Ref<Mesh> geometry = graphic.Geometry();
  if (clips.Count() == 0 || geometry->VertexCount() == 0) return true;
  const Mat4& toWorld = graphic.node()->LocalToWorld();
  for (const Clip& clip : clips) {
    const Bounds seen = geometry->LocalBounds().Transformed(clip.fromWorld * toWorld);
    const Vec2 min = XY(seen.Min()), max = XY(seen.Max()), areaMin = XY(clip.area.Min()), areaMax = XY(clip.area.Max());
    if (!(min.x <= areaMax.x && areaMin.x <= max.x && min.y <= areaMax.y && areaMin.y <= max.y)) return false;
  }
  return true;
}

void DrawCanvasNode(DrawList& list, const Node& node, float alpha, List<Clip>& clips) {
  if (!IsShownOnCanvas(node)) return;
  if (const UiGroup* group = EnabledOn<UiGroup>(node)) alpha *= group->Alpha;
  if (alpha <= 0) return;

  const int maskDepth = clips.Count();
  UiGraphic* graphic = EnabledOn<UiGraphic>(node);
  // Inside eight masks no bit is left, and a further mask is drawn as a plain graphic that clips
  // nothing.
  const UiMask* mask = graphic && maskDepth < kMaxMaskDepth ? EnabledOn<UiMask>(node) : nullptr;
  if (graphic) Guarded([graphic] { graphic->Refresh(); });
  if (mask) {
    // Drawn even when its colour is fully transparent, since the stencil needs its shape. Its clip
    // is added afterwards, so it is held against the outer masks only.
    AddGraphicDraws(list, *graphic, alpha, {maskDepth, StencilWrite::Replace, mask->ShowGraphic});
    clips.Add({glm::inverse(node.LocalToWorld()), graphic->Geometry()->LocalBounds()});
  } else if (graphic && graphic->color.a > 0) {
    // A graphic that is not maskable goes by an empty list and depth 0, so neither the boxes nor
    // the stencil cut it.
    static const List<Clip> unclipped;
    if (ShowsThroughMasks(*graphic, graphic->Maskable ? clips : unclipped))
      AddGraphicDraws(list, *graphic, alpha, {graphic->Maskable ? maskDepth : 0});
  }
  for (int i = 0; i < node.ChildCount(); ++i) DrawCanvasNode(list, *node.Child(i), alpha, clips);
  if (mask) {
    // Masks that follow at this depth use the same bit. Left set, it would let their children show
    // inside this mask's shape as well, so the same geometry is drawn again, without colour, to
    // clear it.
    clips.RemoveAt(clips.Count() - 1);
    AddGraphicDraws(list, *graphic, alpha, {maskDepth, StencilWrite::Zero, false});
  }
}

Ref<UiGraphic> UppermostGraphic(const Node& node, Vec3 worldPoint) {
  if (!IsShownOnCanvas(node)) return {};
  if (const UiGroup* group = EnabledOn<UiGroup>(node); group && !group->TakesPointers) return {};

  UiGraphic* graphic = EnabledOn<UiGraphic>(node);
  // A node scaled to 0 has no inverse, so it is ruled out before the point is transformed.
  const bool inside = graphic && node.WorldScale().x != 0 && node.WorldScale().y != 0 &&
                      graphic->rect()->LocalRect().Contains(XY(node.InverseTransformPoint(worldPoint)));
  // Outside a mask's rectangle its children cannot be hit either. Outside a plain graphic the
  // search goes on, since its children may reach beyond it.
  if (graphic && !inside && EnabledOn<UiMask>(node)) return {};
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (const Ref<UiGraphic> found = UppermostGraphic(*node.Child(i), worldPoint)) return found;
  }
  return inside && graphic->TakesPointers ? graphic : nullptr;
}

}  // namespace

Ref<Canvas> Canvas::Of(Ref<Node> node) {
  Ref<Canvas> outermost;
  for (; node; node = node->Parent()) {
    if (const Ref<Canvas> canvas = node->GetComponent<Canvas>()) outermost = canvas;
  }
  return outermost;
}

List<Ref<Canvas>> Canvas::All() {
  List<Ref<Canvas>> canvases = activeCanvases;
  canvases.RemoveIf([](Ref<Canvas> canvas) { return !canvas->IsOutermost(); });
  const auto rank = [](const Canvas& canvas) {
    const Ref<engine::Camera> viewer = canvas.Viewer();
    // Compared from left to right. `false` sorts first, which puts overlays last and so on top.
    // When all else is equal, the negated z draws a canvas at z 10 before one at z 5.
    return std::tuple(canvas.IsOverlay(), viewer ? viewer->Order : 0, canvas.SortingLayer, canvas.SortingOrder,
                      -canvas.node()->Position().z);
  };
  canvases.Sort([&](Ref<Canvas> a, Ref<Canvas> b) { return rank(*a) < rank(*b); });
  return canvases;
}

float Canvas::ScaleFactor() const {
  if (Mode == CanvasMode::World) {
    return Distance(WorldToScreen(node()->TransformPoint({0, 1, 0})), WorldToScreen(node()->Position()));
  }
  const Vec2 ratio = Screen::Size() / ReferenceSize;
  // On a screen of 2048 by 768 with the default reference, the ratios are 2 and 1: a `Match` of 0
  // gives 2, 1 gives 1, and 0.5 gives about 1.41.
  return std::pow(ratio.x, 1 - Match) * std::pow(ratio.y, Match);
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
  const Ref<engine::Camera> viewer = Viewer();
  if (!viewer) return WithZ(screenPoint);
  // A screen point has no depth of its own, so it takes that of the node's position as the camera
  // sees it.
  return viewer->ScreenToWorld(WithZ(screenPoint, viewer->WorldToScreen(node()->Position()).z));
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
  const Ref<engine::Camera> viewer = Viewer();
  return XY(viewer ? viewer->WorldToScreen(worldPoint) : worldPoint);
}

void Canvas::LayOut() {
  FitScreen();
  if (const Ref<UiRect> rect = GetComponent<UiRect>()) rect->LayOut();
}

Ref<UiGraphic> Canvas::GraphicAt(Vec2 screenPoint) const {
  return TakesPointers ? UppermostGraphic(*node(), ScreenToWorld(screenPoint)) : nullptr;
}

void Canvas::DrawGraphics(DrawList& list) {
  List<Clip> clips;
  DrawCanvasNode(list, *node(), 1, clips);
}

Bounds Canvas::LocalBounds() const {
  const Ref<UiRect> rect = GetComponent<UiRect>();
  return rect ? Bounds::FromMinMax(WithZ(rect->LocalRect().Min()), WithZ(rect->LocalRect().Max())) : Bounds();
}

void Canvas::Draw(DrawList& list) {
  // The overlay task draws overlays, and an outermost canvas draws those inside it, so drawing
  // them here would show them twice.
  if (IsOverlay() || !IsOutermost()) return;
  if (Mode == CanvasMode::World || Camera == Camera::Current()) DrawGraphics(list);
}

void Canvas::OnAfterAssetLoad() {
  Renderer::OnAfterAssetLoad();
  LayOut();
}

void Canvas::OnActivate() {
  Renderer::OnActivate();
  activeCanvases.Add(this);
  if (!GetComponent<UiRect>()) node()->AddComponent<UiRect>();
  LayOut();
}

void Canvas::OnDeactivate() {
  Renderer::OnDeactivate();
  activeCanvases.Remove(this);
}

// The search starts at the parent, since from the node itself it would find at least this canvas.
bool Canvas::IsOutermost() const { return !Of(node()->Parent()); }

Ref<Camera> Canvas::Viewer() const {
  if (IsOverlay()) return {};
  return Camera ? Camera : Camera::Main();
}

void Canvas::FitScreen() {
  const Ref<UiRect> rect = GetComponent<UiRect>();
  if (!rect || !FillsScreen()) return;
  rect->AnchorMin = rect->AnchorMax = rect->Pivot = Vec2(0.5f);
  // A screen of 1920 by 1080 with the default reference and `Match` has a scale of 1.40625, which
  // makes the rectangle about 1365 by 768.
  rect->SizeDelta = Screen::Size() / ScaleFactor();

  // `Camera` is set whenever this is not an overlay: world canvases have returned above, and
  // camera canvases without one count as overlays.
  const Vec3 center = IsOverlay() ? WithZ(Screen::Size() / 2.f) : Camera->ViewportToWorld({0.5f, 0.5f, PlaneDistance});
  // Makes the rectangle's height fill the camera's view: a half height of 5 and 768 units give 10
  // / 768.
  Vec3 scale(IsOverlay() ? ScaleFactor() : 2 * Camera->HalfHeight / rect->SizeDelta.y);
  // Only the local scale is set below, so the parent's is divided out first. A parent scaled to 0
  // is left alone, as dividing by it would give no usable scale.
  if (const Ref<Node> parent = node()->Parent(); parent && parent->WorldScale().y != 0) scale /= parent->WorldScale().y;
  if (node()->Position() != center) node()->SetPosition(center);
  if (node()->LocalScale() != scale) node()->SetLocalScale(scale);
}

}  // namespace engine
