/*
 * Paints on canvases and reads the pixels back, to check strokes, brushes, drips, chalk, erasing
 * and saving. MakeCanvas() puts a collision area, a touch parser and a DrawSurface on one node.
 * Paint() then calls the surface directly, while the two-finger test sends its touches through
 * InputQueue and the camera. PixelOf() and Sketch() read the surface's own pixel bytes, so most
 * tests need no rendering. The last two tests bind save records by hand through RecordFor() and
 * check what loading accepts.
 */
#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "frame/BehaviourUpdater.h"
#include "graphics/drawing/DrawSurfaceButton.h"
#include "graphics/drawing/DrawSurfaceEraser.h"
#include "graphics/drawing/DrawSurfacePrintout.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"
#include "tests/graphics/TestArt.h"

namespace {

using BrushType = DrawSurface::BrushSettings::BrushTypeEnum;
// Red is the colour a canvas paints with until its PaintColor is set, and white is its untouched
// surface.
constexpr Color32 kRed{255, 0, 0}, kBlank{255, 255, 255};

/// Canvases of 4 by 3 units and 200 by 150 pixels, whose bottom left corner is at the origin.
class Canvases : public testing::Test {
 protected:
  Canvases() {
    Make<BehaviourUpdater>();
    Make<TouchParserManager>();
    camera->IsMain = true;
    camera->node()->SetPosition({0, 0, -10});
  }

  // An area of 4 by 3 units with 200 by 150 pixels makes 50 pixels to a unit, the factor used
  // throughout the tests. `configure` runs last, so a test can override the brush set here.
  static Ref<DrawSurface> MakeCanvas(std::function<void(DrawSurface&)> configure = [](auto&) {}) {
    const Ref<CollisionArea> area = Make<CollisionArea>("Canvas");
    area->BoxTestRect = {{0, 0}, {4, 3}};
    area->node()->AddComponent<TouchInputParser>([&](TouchInputParser& parser) {
      parser.CBArea = area;
      parser.allowedTouches = 2;
    });
    return area->node()->AddComponent<DrawSurface>([&](DrawSurface& canvas) {
      canvas.TextureSizeArea = canvas.DepthSorting.SortArea = area;
      canvas.Brushes.Resize(1);
      canvas.Brushes[0].Diameter = 10;
      configure(canvas);
    });
  }

  static Color32 PixelOf(Ref<DrawSurface> canvas, int x, int y) {
    // Four bytes to a pixel, 200 pixels to a row, with row 0 at the bottom. There is no range
    // check, so x has to stay below 200 and y below 150.
    const uint8_t* at = &canvas->PixelChannels()[4 * (x + 200 * y)];
    return {at[0], at[1], at[2], at[3]};
  }

  static VTouch TouchIn(TouchPhase phase) {
    VTouch touch;
    touch.Phase = phase;
    return touch;
  }

  static void Paint(Ref<DrawSurface> canvas, TouchPhase phase, Vec2 pixel) {
    // Positions are given in pixels and divided by 50 to get units. Began sets down a single
    // stamp, and a following Moved draws a line from the last position.
    canvas->TouchPaint(canvas->Brushes[0], canvas->PaintColor, TouchIn(phase), true, {}, false, false, pixel / 50.f,
                       false);
  }

  /// The painted pixels of a block, top row first.
  static std::string Sketch(Ref<DrawSurface> canvas, int left, int bottom, int size) {
    std::string rows;
    // Rows run from high y to low, so the string reads like the picture, and the loop's own step
    // adds the space after each row. Any colour other than the blank one counts as painted.
    for (int y = bottom + size - 1; y >= bottom; --y, rows += ' ') {
      for (int x = left; x < left + size; ++x) rows += PixelOf(canvas, x, y) == kBlank ? '.' : '#';
    }
    return rows;
  }

  // The container constructs the record itself, so Record has to be the type that container makes.
  // The flags are set before binding, so the record is already marked as complete when the
  // container receives it.
  template <class Record>
  static Shared<Record> RecordFor(Ref<ComponentContainer> container) {
    const Shared<Record> record = container->ConstructSerializableObject().As<Record>();
    record->IsActive = record->ParentSetByDerivedClass = true;
    record->HasUpdatedSceneAndSidewalkCategory = true;  // It stands alone, in no scene or sidewalk.
    container->BindRecord(record);
    return record;
  }

  Vec2 OnScreen(float x, float y) const { return XY(camera->WorldToScreen({x, y, 0})); }

  Ref<Camera> camera = Make<Camera>();
};

}  // namespace

TEST_F(Canvases, TwoFingersPaintTwoJoinedStrokesThatShow) {
  const Ref<DrawSurface> canvas = MakeCanvas();
  Frame::Step();
  InputQueue::FingerDown(1, OnScreen(0.5f, 0.5f));
  InputQueue::FingerDown(2, OnScreen(3.5f, 2.5f));
  Frame::Step();
  // Each finger crosses 150 pixels in a single move, so the pixels between have to be filled in by
  // the line and not by stamps at the touch points.
  InputQueue::FingerMove(1, OnScreen(3.5f, 0.5f));
  InputQueue::FingerMove(2, OnScreen(0.5f, 2.5f));
  Frame::Step(5);
  // The fingers go from 0.5 to 3.5 units, which is pixels 25 to 175, on rows 25 and 125. Row 75
  // has to stay blank: a mark there would mean that one finger's stroke had been joined to the
  // other's.
  for (int x = 25; x < 175; ++x) {
    ASSERT_EQ(PixelOf(canvas, x, 25), kRed);
    ASSERT_EQ(PixelOf(canvas, x, 75), kBlank);
    ASSERT_EQ(PixelOf(canvas, x, 125), kRed);
  }
  EXPECT_THAT(SeenAt(2, 0.5f), IsAbout(255, 0, 0));
}

TEST_F(Canvases, StampsHaveTheShapeOfTheirBrush) {
  // The sketch covers pixels 8 to 12 both ways, with y = 12 as its first row. A round brush of
  // diameter 1 leaves no mark at this position.
  const std::tuple<BrushType, int, const char*> kCases[] = {
      {BrushType::Default, 1, "..... ..... ..... ..... ..... "},
      {BrushType::Default, 4, "..... ..#.. .###. .###. ..#.. "},
      {BrushType::Square, 3, "..... .#... .###. .###. ..##. "},
  };
  for (const auto& [type, diameter, expected] : kCases) {
    const Ref<DrawSurface> canvas = MakeCanvas();
    canvas->Brushes[0].Type = type;
    canvas->Brushes[0].Diameter = diameter;
    Paint(canvas, TouchPhase::Began, {10.7f, 10.2f});
    EXPECT_EQ(Sketch(canvas, 8, 8, 5), expected);
  }
}

TEST_F(Canvases, PaintIsThinnerInLinesAndNotLaidTwiceAtOnce) {
  const Ref<DrawSurface> canvas = MakeCanvas([](DrawSurface& it) {
    it.Brushes[0].Sizes = {{}, {.Alpha = 0.5f}};
    // There are just two sizes, so an index of 7 has to fall back to the last, whose alpha is 0.5.
    it.CurrentSizeIndex = 7;
  });
  Frame::StepSeconds(1.1f);
  Paint(canvas, TouchPhase::Began, {20, 20});
  // The target lies far beyond the canvas's 200 columns, so the line has to be cut at the edge and
  // still reach column 199.
  Paint(canvas, TouchPhase::Moved, {900, 20});
  // Half of 255 is cut to 127 for a stamp, and a line gets half of that again, 63.
  EXPECT_EQ(PixelOf(canvas, 20, 20).a, 127);
  EXPECT_EQ(PixelOf(canvas, 199, 20).a, 63);

  canvas->PaintColor = {0, 0, 255};
  // A second stamp on the same spot right after the first is ignored, so the blue channel stays at
  // 0. After 0.6 seconds the same stamp takes effect.
  Paint(canvas, TouchPhase::Began, {20, 20});
  EXPECT_EQ(PixelOf(canvas, 20, 20).b, 0);
  Frame::StepSeconds(0.6f);
  Paint(canvas, TouchPhase::Began, {20, 20});
  EXPECT_EQ(PixelOf(canvas, 20, 20).b, 255);
}

TEST_F(Canvases, DripsRunDownwardsOverTime) {
  const Ref<DrawSurface> canvas = MakeCanvas([](DrawSurface& it) {
    it.Brushes[0].Sizes = {{.CanDrip = true}};
    it.DripBrush.Diameter = 4;
    // With a chance of 1 the drips don't depend on luck.
    it.DripChance = 1;
  });
  for (int i = 0; i < 20; ++i) Paint(canvas, TouchPhase::Began, {100, 100});
  Frame::Step(3);
  // The stamp has a radius of 5 and ends near y = 95, so colour at y = 90 can only come from a
  // drip. The first check shows that it takes time to get there, and the later ones that it has a
  // limited reach and does not run upwards.
  EXPECT_EQ(PixelOf(canvas, 100, 90), kBlank);
  Frame::StepSeconds(1.2f);
  EXPECT_EQ(PixelOf(canvas, 100, 90), kRed);
  EXPECT_EQ(PixelOf(canvas, 100, 75), kBlank);
  EXPECT_EQ(PixelOf(canvas, 100, 108), kBlank);
}

TEST_F(Canvases, ChalkIsGrainyAndFadesUnderAnEraserThatLeavesNoStreak) {
  const Ref<DrawSurface> board = MakeCanvas([](DrawSurface& it) {
    it.isChalkBoard = true;
    it.CanvasColor = {};
    it.Brushes[0].Diameter = 40;
  });
  // Adds up the alpha of a block of 10 by 10 pixels around x and divides by 255, which gives the
  // chalk cover as a number from 0 to 100.
  const auto chalkAround = [&](int x) {
    int sum = 0;
    for (int i = 0; i < 100; ++i) sum += PixelOf(board, x - 5 + i % 10, 70 + i / 10).a;
    return sum / 255;
  };
  for (float x : {50, 150}) Paint(board, TouchPhase::Began, {x, 75});
  const int before = chalkAround(50);
  // Solid paint would give 100, so a value between 50 and 90 shows the gaps in the grain.
  EXPECT_THAT(before, testing::AllOf(testing::Gt(50), testing::Lt(90)));

  const Ref<DrawSurfaceEraser> eraser = Make<DrawSurfaceEraser>();
  const auto holdAt = [&](float x, TouchPhase phase, bool isNew) {
    eraser->node()->SetPosition({x / 50, 1.5f, 0});
    eraser->TryEraseDrawings(TouchIn(phase), isNew);
    Frame::Step();
  };
  eraser->MyBrush.Diameter = 20;
  holdAt(10, TouchPhase::Began, true);
  // The eraser goes from 10 to 130 as a new touch, so the way between, which crosses the chalk at
  // 50, must not be wiped. The next move, to 170, continues that touch and has to wipe the chalk
  // at 150.
  holdAt(130, TouchPhase::Stationary, true);
  holdAt(170, TouchPhase::Moved, false);
  EXPECT_EQ(chalkAround(50), before);
  EXPECT_LT(chalkAround(150), 15);
}

TEST_F(Canvases, AButtonServesThoseThatWereThereAtItsFirstPress) {
  const Ref<DrawSurface> first = MakeCanvas(), second = MakeCanvas();
  const Ref<DrawSurfaceButton> button = Make<DrawSurfaceButton>();
  button->Color = {1, 2, 3};
  // The first press gathers the canvases there are. The second press then meets a list with a
  // destroyed canvas in it, which it has to pass over, and without `late`, which keeps its red.
  button->OnTurnedOn(false, false);
  const Ref<DrawSurface> late = MakeCanvas();
  DestroyNow(first->node());
  button->OnTurnedOn(false, false);
  EXPECT_EQ(second->PaintColor, Color32(1, 2, 3));
  EXPECT_EQ(late->PaintColor, kRed);
}

TEST_F(Canvases, ASavedPictureComesBackUnlessItIsOfAnotherSize) {
  using Record = DrawSurface::SerializableDrawSurface;
  const Ref<DrawSurface> painted = MakeCanvas();
  Paint(painted, TouchPhase::Began, {50, 50});
  Paint(painted, TouchPhase::Moved, {150, 100});
  const Shared<Record> saved = RecordFor<Record>(painted);
  saved->Save();
  // 200 * 150 pixels of four bytes each make 120000.
  ASSERT_EQ(saved->DrawSurfacePixels->Count(), 120000);

  for (int length : {0, 4, 119999, 120000, 120004}) {
    const Ref<DrawSurface> canvas = MakeCanvas();
    const List<uint8_t> blank = canvas->PixelChannels();
    // If the two were equal, the comparison at the end could not tell a restored picture from an
    // empty one.
    ASSERT_FALSE(blank == painted->PixelChannels());
    const Shared<Record> record = RecordFor<Record>(canvas);
    // The pixels come from a clone, because resizing the list of `saved` itself would spoil the
    // rounds that follow.
    record->DrawSurfacePixels = saved->Clone().As<Record>()->DrawSurfacePixels;
    record->DrawSurfacePixels->Resize(length);
    record->Load();
    Frame::Step(5);
    // One byte too few or one pixel too many is already refused, and the canvas then stays blank
    // instead of taking part of the picture.
    EXPECT_TRUE(
        std::ranges::equal(canvas->CurrentTexture->Bytes(), length == 120000 ? painted->PixelChannels() : blank));
  }
}

TEST_F(Canvases, APrintoutShowsOnlyPixelsThatFitItsSize) {
  using Record = DrawSurfacePrintout::SerializableDrawSurfacePrintout;
  const struct {
    int bytes, width, height;
    // Pixels show when width * height * 4 equals the byte count and both sides are positive: 3 * 2
    // * 4 = 24. The product alone is not enough, since -3 * -2 * 4 is 24 as well. The last case is
    // aimed at 32-bit arithmetic: ((1 << 30) + 1) * 4 is 2^32 + 4, which would wrap to 4 and
    // match.
    bool shows;
  } kCases[] = {{24, 3, 2, true},    {0, 0, 0, false},         {24, 3, 3, false},
                {24, -3, -2, false}, {4, 60000, 60000, false}, {4, (1 << 30) + 1, 1, false}};
  for (const auto& [bytes, width, height, shows] : kCases) {
    const Ref<CollisionArea> area = Make<CollisionArea>();
    const Ref<MeshRenderer> renderer = area->node()->AddComponent<MeshRenderer>();
    const auto printout =
        area->node()->AddComponent<DrawSurfacePrintout>([&](auto& it) { it.DepthSorting.SortArea = area; });
    const Shared<Record> record = RecordFor<Record>(printout);
    record->pixels = List<uint8_t>(bytes, 9);
    record->width = width;
    record->height = height;
    record->Load();
    EXPECT_EQ(renderer->IsEnabled(), shows) << width;
    EXPECT_EQ(printout->HasTexture(), shows);
    record->HasUpdatedSceneAndSidewalkCategory = true;  // Loading forgot it; the printout is still in no scene.
    record->Save();
    // Pixels that were refused on loading are not written out again; the record is saved with an
    // empty list.
    EXPECT_EQ(record->pixels.Count(), shows ? bytes : 0);
  }
}
