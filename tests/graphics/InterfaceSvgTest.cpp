/*
 * Checks how drawings become canvas geometry, by reading the built mesh or by sampling pixels of
 * the captured screen. MakeGraphic builds a UISvg from a drawing that UseDrawings has registered,
 * so UseDrawings comes first in each test that shows a drawing; ExtentOfSubmesh then measures what
 * was built. Tests that read geometry refresh the graphic themselves, while those that look at
 * masks or at the fineness of the cut step a frame and let the canvas do it. The last test does
 * the same for UIMesh, which takes its mesh from a component beside it.
 */
#include "engine/render/Mesh.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/window/Screen.h"
#include "graphics/animation/UIMesh.h"
#include "graphics/animation/UISvg.h"
#include "tests/graphics/TestArt.h"

namespace {

/// 2 by 1 units, standing on its origin, with a mark in its top right corner.
const std::string kBanner =
    "<rect x='-100' y='-100' width='200' height='100'/><rect x='80' y='-100' width='20' "
    "height='20' fill='white' class='hair'/>";

// Sets the graphic field and then the size, so the rectangle stays as asked. SetSvgReference would
// instead fit the rectangle to the drawing, as the end of the first test shows.
Ref<UISvg> MakeGraphic(std::string_view drawing, Vec2 size, Ref<Node> parent = {}) {
  const Ref<UISvg> svg = Make<UISvg>("Picture", parent);
  svg->graphic = Drawing(drawing);
  svg->rect()->SetSize(size);
  return svg;
}

// Refreshes first, so that changes made since the last build are in the geometry. It walks the
// submesh's triangle indices rather than the vertex list, which the submeshes share, so that
// another submesh's vertices don't count. Corners are rounded to whole units, which lets callers
// compare rectangles exactly.
Rect ExtentOfSubmesh(Ref<UiGraphic> graphic, int submesh) {
  graphic->Refresh();
  Vec2 low(kInfinity), high(-kInfinity);
  for (int index : graphic->Geometry()->Triangles(submesh)) {
    const Vec2 at = glm::round(XY(graphic->Geometry()->Vertices()[index]));
    low = glm::min(low, at), high = glm::max(high, at);
  }
  return Rect::FromMinMax(low, high);
}

}  // namespace

TEST(UISvg, MapsTheDrawingIntoItsRectangle) {
  UseDrawings({Svg("banner", kBanner)});
  // Rectangles are x, y, width, height around the centre of a 400 by 400 graphic, and the banner
  // is 2 by 1 units. Fit scales by 400 / 2 = 200, giving 400 by 200 and a mark of 0.2 * 200 = 40.
  // Fill scales by 400 / 1 = 400, giving 800 by 400 and a mark of 80. Stretch scales the axes
  // apart, so the mark is 40 by 80. Sliced fills the rectangle too, but the mark in the corner
  // keeps its 20 by 20.
  const struct {
    UISvgScaleMode mode;
    Rect whole, mark;
  } kCases[] = {
      {UISvgScaleMode::Stretch, {-200, -200, 400, 400}, {160, 120, 40, 80}},
      {UISvgScaleMode::Fit, {-200, -100, 400, 200}, {160, 60, 40, 40}},
      {UISvgScaleMode::Fill, {-400, -200, 800, 400}, {320, 120, 80, 80}},
      {UISvgScaleMode::Constant, {-100, -50, 200, 100}, {80, 30, 20, 20}},
      {UISvgScaleMode::Sliced, {-200, -200, 400, 400}, {180, 180, 20, 20}},
  };
  for (const auto& [mode, whole, mark] : kCases) {
    const Ref<UISvg> svg = MakeGraphic("banner", {400, 400});
    svg->SetSlices({0.3f, 0.3f, 0.1f, 0.1f});
    svg->SetScaleMode(mode);
    EXPECT_EQ(ExtentOfSubmesh(svg, 0), whole) << EnumName(mode);
    EXPECT_EQ(ExtentOfSubmesh(svg, 1), mark) << EnumName(mode);
  }

  // SetSvgReference keeps the width of 100 and takes the height from the banner's 2 to 1 shape, so
  // 50. The rectangle then starts at y = 0, because the banner stands on its origin.
  const Ref<UISvg> svg = MakeGraphic("banner", {100, 100});
  svg->SetSvgReference(Drawing("banner"));
  EXPECT_EQ(svg->rect()->LocalRect(), (Rect{-50, 0, 100, 50}));
}

TEST(UISvg, TintsEachVertexOnce) {
  UseDrawings({Svg("head", "<circle r='50' fill='white' class='hair'/>")});
  const Ref<UISvg> svg = MakeGraphic("head", {100, 100});
  // The graphic's colour and the hair's colour multiply: blue is 200 * 0.5 = 100. Applied twice,
  // the half would leave 50.
  svg->color = Color(1, 1, 0.5f);
  svg->SetUsertypeColor(SvgMeshInterface::UserType::Hair, Color32(100, 150, 200));
  svg->Refresh();
  EXPECT_THAT(svg->Geometry()->Colors(), testing::Each(IsAbout(100, 150, 100)));
  // Without a colour of its own the hair falls back to the graphic's colour alone, and blue is 255
  // * 0.5, about 128.
  svg->SetUsertypeColor(SvgMeshInterface::UserType::Hair, std::nullopt);
  svg->Refresh();
  EXPECT_THAT(svg->Geometry()->Colors(), testing::Each(IsAbout(255, 255, 128)));
}

TEST(UISvg, HandsSubmeshesBeyondTheEighthToAnotherGraphic) {
  std::string layers;
  // Plain and skin squares alternate, so no two neighbours can share a submesh and the drawing has
  // 11 of them.
  for (int i = 0; i < 11; ++i) layers += Square(i % 2 ? "class='skin'" : "");
  UseDrawings({Svg("layers", layers)});
  const Ref<UISvg> first = Make<UISvg>(), second = Make<UISvg>();
  int next = 0;
  // The result tells whether the drawing is finished. When it isn't, next receives the submesh at
  // which another graphic has to go on; when it is, next becomes -1. Here the first graphic takes
  // 8 and the second the remaining 11 - 8 = 3.
  EXPECT_FALSE(first->SetSvgReference(Drawing("layers"), 0, next));
  EXPECT_TRUE(second->SetSvgReference(Drawing("layers"), next, next));
  EXPECT_EQ(next, -1);
  first->Refresh();
  second->Refresh();
  EXPECT_EQ(first->Materials().Count(), 8);
  EXPECT_EQ(second->Geometry()->SubmeshCount(), 3);

  // Both graphics use the same cached drawing, so both must be gone before a flush can empty the
  // cache.
  DestroyNow(first->node());
  DestroyNow(second->node());
  SVGMeshResource::Instance().FlushCache();
  EXPECT_EQ(SVGMeshResource::Instance().CacheCount(), 0);
}

TEST(UISvg, EverySubmeshIsClippedByAMask) {
  // The view has a plain and a gradient submesh, which draw with different materials, and both
  // have to respect the mask.
  UseDrawings({Svg("window", Square("fill='lime'")), Svg("view", kFade + Square("") + Square("fill='url(#fade)'"))});
  const Ref<UISvg> window = MakeGraphic("window", {100, 100}, Make<Canvas>()->node());
  window->node()->AddComponent<UiMask>();
  MakeGraphic("view", {600, 600}, window->node());
  const Color32 background = Rendering::CaptureScreen()->Pixel(0, 0);
  Frame::Step();

  const Ref<Texture> screen = Rendering::CaptureScreen();
  // Takes a point in the window's own coordinates. The window reaches 50 from its centre and the
  // view 300, so (100, 0) lies on the view but outside the window, and only clipping leaves the
  // background there.
  const auto seenAt = [&](Vec2 local) {
    const Vec2i pixel(window->rect()->LocalToScreen(local));
    return screen->Pixel(pixel.x, pixel.y);
  };
  EXPECT_THAT(seenAt({0, 0}), IsAbout(128, 0, 128));
  EXPECT_EQ(seenAt({100, 0}), background);
}

// A paged list: the page in the window shows, and the next one, beside the window and on the screen, draws nothing:
// the screen is the same without it.
TEST(UISvg, APictureOutsideItsMaskDrawsNothing) {
  UseDrawings({Svg("window", Square("fill='lime'")), Svg("icon", Square("fill='purple'"))});
  const Ref<UISvg> window = MakeGraphic("window", {100, 100}, Make<Canvas>()->node());
  // The mask still clips its children when its own picture is hidden.
  window->node()->AddComponent<UiMask>()->ShowGraphic = false;
  const Ref<UISvg> shown = MakeGraphic("icon", {60, 60}, window->node());
  const Ref<UISvg> next = MakeGraphic("icon", {60, 60}, window->node());
  next->rect()->SetAnchoredPosition({150, 0});
  // Captures the screen anew at each call, so a colour belongs to the frame last stepped. The
  // point (40, 40) is beyond the icon's half width of 30 but inside the window's 50, so it shows
  // the window itself.
  const auto seenAt = [](Ref<UISvg> picture, Vec2 local) {
    const Vec2i pixel(picture->rect()->LocalToScreen(local));
    return Rendering::CaptureScreen()->Pixel(pixel.x, pixel.y);
  };
  Frame::Step();
  const Color32 shownMiddle = seenAt(shown, {0, 0}), windowCorner = seenAt(shown, {40, 40});
  const Color32 nextMiddle = seenAt(next, {0, 0}), nextCorner = seenAt(next, {-25, 25});

  // The colours seen so far are kept in variables, since both changes alter the screen. Without
  // the next page, its two points must look just as they did with it.
  next->node()->SetActive(false);
  window->node()->GetComponent<UiMask>()->ShowGraphic = true;
  Frame::Step();
  EXPECT_THAT(shownMiddle, IsAbout(128, 0, 128));
  EXPECT_THAT(seenAt(shown, {40, 40}), IsAbout(0, 255, 0));
  EXPECT_NE(windowCorner, seenAt(shown, {40, 40})) << "a mask that hides its picture draws none of it";
  EXPECT_EQ(nextMiddle, seenAt(next, {0, 0}));
  EXPECT_EQ(nextCorner, seenAt(next, {-25, 25}));
}

// An icon a few pixels across is cut coarser than the same drawing large, and becomes fine again when it grows, as a
// torn-off icon does under the finger; a drawing that keeps its art's size is cut as everything else is.
TEST(UISvg, ADrawingShownSmallIsCutNoFinerThanItsPixelsNeed) {
  Scenes::LoadNow("Empty", Data::Array());  // Earlier pictures would be cut anew from drawings that are gone.
  UseDrawings({Svg("face", "<circle r='50' fill='yellow'/><circle cx='20' cy='-10' r='8' fill='black'/>")});
  const Ref<Canvas> canvas = Make<Canvas>();
  canvas->ReferenceSize = Screen::Size();
  const Ref<UISvg> large = MakeGraphic("face", {400, 400}, canvas->node()),
                   small = MakeGraphic("face", {20, 20}, canvas->node());
  // Drawn as small as the small one, 1 unit at 20 pixels, but in Constant mode, which keeps the
  // default tolerance.
  const Ref<UISvg> kept = MakeGraphic("face", {20, 20}, canvas->node());
  kept->SetScaleMode(UISvgScaleMode::Constant);
  kept->SetPixelsPerUnit(20);
  Frame::Step(2);
  const auto triangles = [](Ref<UISvg> svg) { return svg->Geometry()->AllTriangles().Count() / 3; };
  EXPECT_EQ(large->ToleranceLevel(), SVGToleranceLevel::Default);
  EXPECT_EQ(small->ToleranceLevel(), SVGToleranceLevel::Coarse4);
  EXPECT_EQ(kept->ToleranceLevel(), SVGToleranceLevel::Default);
  EXPECT_LT(triangles(small), triangles(large) / 2);
  EXPECT_THAT(ExtentOfSubmesh(small, 0), (Rect{-10, -10, 20, 20}));

  // 20 units scaled by 20 are as wide as the large picture's 400, so the cut must end up the same,
  // triangle for triangle.
  small->node()->SetLocalScale(Vec3(20));
  Frame::Step();
  EXPECT_EQ(small->ToleranceLevel(), SVGToleranceLevel::Default);
  EXPECT_EQ(triangles(small), triangles(large));
}

TEST(UIMesh, ScalesItsHoldersMeshOrElseDrawsARectangle) {
  UseDrawings({Svg("banner", kBanner)});
  const Ref<UIMesh> graphic = Make<UIMesh>();
  graphic->rect()->SetSize({80, 20});
  EXPECT_EQ(ExtentOfSubmesh(graphic, 0), (Rect{-40, -10, 80, 20}));

  // With a mesh on its node, the graphic draws that instead of the plain rectangle. FitToGUI
  // stretches the banner to 80 by 20, and it stands on the origin, so y runs from 0 to 20 rather
  // than from -10 to 10.
  graphic->node()->AddComponent<SVGMeshComponent>()->SetMesh(Drawing("banner").ToResourceID(), false, false);
  graphic->SetResizeMode(UIMesh::ResizeMode::FitToGUI);
  EXPECT_EQ(ExtentOfSubmesh(graphic, 0), (Rect{-40, 0, 80, 20}));
  // Keeps the width of 80 and makes the rectangle's height equal to it. The mesh is scaled evenly
  // by 80 a unit, so the banner of 2 by 1 units becomes 160 by 80, wider than its rectangle.
  graphic->SetResizeMode(UIMesh::ResizeMode::MaintainAspectKeepGUIWidth);
  EXPECT_EQ(graphic->rect()->Size(), Vec2(80));
  EXPECT_EQ(ExtentOfSubmesh(graphic, 0), (Rect{-80, 0, 160, 80}));
}
