/*
 * Puts a canvas, its touch parser and a debugger on one node and checks that the debugger finds
 * the canvas and paints the pixel its UV names. One frame passes before the drawing and another
 * before the pixels are read.
 */
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "graphics/drawing/DrawSurface.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"
#include "qa/panel/DrawSurfaceDebugger.h"
#include "tests/support/Support.h"

namespace {

TEST(DrawSurfaceDebugger, PaintsItsPixelOfTheCanvasBesideIt) {
  Scenes::LoadNow("Empty", Data::Array());
  Make<BehaviourUpdater>();
  Make<TouchParserManager>();
  Make<Camera>()->IsMain = true;
  const Ref<CollisionArea> area = Make<CollisionArea>("Canvas");
  area->BoxTestRect = {{0, 0}, {4, 3}};
  area->node()->AddComponent<TouchInputParser>([&](TouchInputParser& parser) { parser.CBArea = area; });
  const Ref<DrawSurface> canvas = area->node()->AddComponent<DrawSurface>([&](DrawSurface& made) {
    made.TextureSizeArea = made.DepthSorting.SortArea = area;
    made.Brushes.Resize(1);
  });
  const Ref<DrawSurfaceDebugger> debugger = area->node()->AddComponent<DrawSurfaceDebugger>(
      [](DrawSurfaceDebugger& made) { made.DebugPixelUV = {0.25f, 0.5f}; });
  Frame::Step();
  EXPECT_EQ(debugger->myDrawSurface, canvas);
  debugger->DrawColorAtUV();
  Frame::Step();
  // The area of 4 by 3 becomes 200 by 150 pixels, so UV (0.25, 0.5) is column 50 of row 75, at
  // four bytes a pixel.
  const uint8_t* pixel = &canvas->PixelChannels()[4 * (50 + 200 * 75)];
  EXPECT_EQ(Color32(pixel[0], pixel[1], pixel[2], pixel[3]), Color32(255, 0, 255, 255));
  Scenes::LoadNow("Empty", Data::Array());
}

}  // namespace
