/*
 * Checks the interface on a canvas from layout through drawing to touch. Rectangles are given as
 * left, bottom, width and height within their parent, and expected positions and pixels follow
 * from adding these up. Touches go into the input queue and take effect when a frame is stepped,
 * after which the tests read the state of the controls or the events gathered in one shared
 * string. Drawing is checked both as an overlay and through a camera, which must give the same
 * picture.
 */
#include "engine/ui/Gui.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiScrollView.h"
#include "tests/engine/ui/InterfaceTest.h"

namespace {

// Black is what shows where nothing is drawn.
constexpr Color32 kUiRed(255, 0, 0), kUiGreen(0, 255, 0), kUiBlue(0, 0, 255), kUiBlack(0, 0, 0);

class CanvasTest : public InterfaceTest {
 protected:
  /// Has `heard` told of these events of the node.
  void Listen(Ref<Component> on, std::string name, std::initializer_list<PointerEventType> types) {
    const Ref<PointerTrigger> trigger = on->node()->AddComponent<PointerTrigger>();
    for (PointerEventType type : types) {
      // The name and type are copied into the handler, since it runs long after this loop has
      // ended.
      trigger->On(type).Add([=, this](const PointerEvent&) { heard += name + EnumName(type) + " "; });
    }
  }

  /// One finger through these points, a frame at each.
  static void Stroke(std::initializer_list<Vec2> points) {
    // The press and the first point share a frame, and the release gets a frame of its own, so a
    // stroke of one point is a tap over two frames.
    InputQueue::FingerDown(1, *points.begin());
    for (Vec2 point : points) {
      InputQueue::FingerMove(1, point);
      Frame::Step();
    }
    InputQueue::FingerUp(1);
    Frame::Step();
  }

  std::string heard;
};

TEST_F(CanvasTest, RectanglesKeepToTheirAnchorsWhenTheScreenChanges) {
  const Ref<UiRect> bar = Add({})->rect(), button = Add({}, bar)->rect();
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetOffsetMin({10, -50});
  bar->SetOffsetMax({-10, 0});
  button->SetAnchors({1, 0.5f}, {1, 0.5f});
  button->SetAnchoredPosition({-20, 0});
  // The bar's right edge is at 400 - 10 = 390 and its middle at 200 - 25 = 175; the button sits 20
  // to the left of that edge.
  EXPECT_EQ(button->LocalToScreen({}), Vec2(370, 175));

  Screen::Set({1200, 400});
  Frame::Step();
  // At twice the height the canvas scales by 2 and is 600 by 200 units, so the bar is 600 - 20
  // wide. The button is at (570, 175) in units, twice that in pixels.
  EXPECT_EQ(bar->Size(), Vec2(580, 50));
  EXPECT_EQ(button->LocalToScreen({}), Vec2(1140, 350));

  canvas->Mode = CanvasMode::Camera;
  canvas->Camera = camera;
  camera->node()->SetPosition({5, 0, 0});
  Frame::Step();
  // Here 10 canvas units make one world unit, measured from the camera: the button is 270 right of
  // the canvas's middle and 75 above it, so 27 and 7.5.
  EXPECT_LT(Distance(button->node()->Position(), {5 + 27, 7.5f, canvas->PlaneDistance}), 0.001f);
}

TEST_F(CanvasTest, MovingTheNodeMovesTheRectangle) {
  const Ref<UiRect> rect = Add({0, 0, 20, 20})->rect(), other = Add({200, 100, 100, 100})->rect();
  rect->node()->SetPosition({50, 60, 0});
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(50, 60));

  rect->node()->SetParent(other->node());
  Frame::Step();
  EXPECT_EQ(rect->node()->Position(), Vec3(50, 60, 0));
  // A new parent leaves the node where it was in the world, so the anchored position is now
  // counted from the parent's corner at (200, 100): 50 - 200 and 60 - 100.
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(-150, -40));
}

TEST_F(CanvasTest, ALayoutGroupSkipsInactiveChildren) {
  const Ref<UiImage> row = Add({0, 0, 400, 100});
  const Ref<UiLayoutGroup> group = row->node()->AddComponent<UiLayoutGroup>();
  group->ChildAlignment = Anchor::UpperRight;
  group->Spacing = 10;
  group->PaddingRight = 30;
  const Ref<UiImage> first = Add({0, 0, 40, 20}, row), hidden = Add({0, 0, 99, 99}, row),
                     last = Add({0, 0, 60, 40}, row);
  hidden->node()->SetActive(false);
  Frame::Step();
  // Padding puts the right edge at 370. The last child takes 310 to 370 and, after a gap of 10,
  // the first takes 260 to 300, so their centres are at 340 and 280. Had the hidden child kept its
  // place, the first would be 109 further left.
  EXPECT_EQ(XY(first->node()->Position()), Vec2(280, 90));
  EXPECT_EQ(XY(last->node()->Position()), Vec2(340, 80));
}

TEST_F(CanvasTest, NestedMasksClipDrawingAndTouches) {
  const Ref<UiImage> outer = Add({100, 0, 200, 200}, {}, kUiRed), inner = Add({100, 0, 200, 100}, outer);
  outer->node()->AddComponent<UiMask>();
  inner->node()->AddComponent<UiMask>()->ShowGraphic = false;
  // On the screen the inner mask spans x = 200 to 400 and the outer 100 to 300, so this picture,
  // though 400 wide, shows only where both overlap: x = 200 to 300, y = 50 to 100.
  const Ref<UiImage> clipped = Add({-200, 50, 400, 150}, inner, kUiGreen);
  Add({-100, 0, 400, 20}, outer, kUiBlue);
  Add({0, 180, 400, 20}, {}, kUiBlue);

  for (CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera}) {
    canvas->Mode = mode;
    canvas->Camera = camera;
    const Ref<Texture> picture = Picture();
    // At (250, 35) the inner mask clips without drawing itself, so the red below shows through.
    // The blue bar at the top has no mask above it and reaches (50, 190), outside both.
    const std::pair<Vec2i, Color32> expected[] = {{{250, 75}, kUiGreen}, {{350, 75}, kUiBlack}, {{150, 75}, kUiRed},
                                                  {{250, 125}, kUiRed},  {{250, 35}, kUiRed},   {{250, 10}, kUiBlue},
                                                  {{50, 10}, kUiBlack},  {{50, 190}, kUiBlue},  {{250, 190}, kUiBlue}};
    for (const auto& [at, color] : expected) EXPECT_EQ(picture->Pixel(at.x, at.y), color) << at.x << ", " << at.y;
    EXPECT_EQ(Pointers::NodeAt({250, 75}), clipped->node());
    // The inner mask and the clipped picture both cover this point, but the outer mask cuts them
    // off, and touches must agree with what is seen.
    EXPECT_FALSE(Pointers::NodeAt({350, 75}));
  }
}

// A paged tray: a picture that lies wholly beside its window costs no draw, one across the window's edge draws the
// part within, and one that no mask clips draws wherever it is.
TEST_F(CanvasTest, APictureWhollyOutsideItsMaskIssuesNoDraw) {
  const Ref<UiImage> window = Add({0, 0, 200, 200}, {}, kUiRed);
  window->node()->AddComponent<UiMask>();
  const Ref<UiImage> inner = Add({20, 20, 160, 160}, window);
  inner->node()->AddComponent<UiMask>()->ShowGraphic = false;
  // Counted from the inner window at x = 20, this spans 170 to 270 and is cut at 180, which leaves
  // a strip 10 wide.
  Add({150, 50, 100, 50}, inner, kUiGreen);
  const Ref<UiImage> beside = Add({250, 50, 100, 50}, inner, kUiBlue);
  Add({250, 120, 100, 50}, inner, kUiBlue)->Maskable = false;

  for (CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera}) {
    canvas->Mode = mode;
    canvas->Camera = camera;
    const auto place = [&](float left) {
      beside->rect()->SetOffsetMin({left, 50});
      beside->rect()->SetOffsetMax({left + 100, 100});
    };
    // The second mode starts with the picture moved half inside by the first, so it is put back
    // before the draws are counted.
    place(250);
    const Ref<Texture> picture = Picture();
    const int drawsBeside = Rendering::Statistics().DrawCalls;
    const std::pair<Vec2i, Color32> expected[] = {{{175, 75}, kUiGreen},
                                                  {{190, 75}, kUiRed},
                                                  {{225, 75}, kUiBlack},
                                                  {{300, 75}, kUiBlack},
                                                  {{300, 145}, kUiBlue}};
    for (const auto& [at, color] : expected) EXPECT_EQ(picture->Pixel(at.x, at.y), color) << at.x << ", " << at.y;

    // Just within the inner window, by less than a pixel, it draws again.
    place(159.5f);
    Frame::Step();
    // The left edge is now at 20 + 159.5 = 179.5, half a pixel short of the window's edge at 180.
    // Exactly one more draw shows that the picture was skipped before, and not merely clipped
    // away.
    EXPECT_EQ(Rendering::Statistics().DrawCalls, drawsBeside + 1) << EnumName(mode);
  }
}

TEST_F(CanvasTest, GroupsFadeAndTheImmediatePassDrawsOverAll) {
  Add({0, 0, 400, 200})->node()->AddComponent<UiGroup>()->Alpha = 0.5f;
  Gui::OnDraw.Add(canvas, [] {
    Gui::DrawTexture({0, 0, 20, 20}, {}, kUiRed);
    Gui::SetDepth(1);
    Gui::DrawTexture({0, 0, 40, 40}, {}, kUiBlue);
  });
  const Ref<Texture> picture = Picture();
  EXPECT_NEAR(picture->Pixel(200, 100).g, 128, 2);
  // Blue is drawn later but at depth 1, which puts it beneath the red. These rectangles count from
  // the top of the screen, pixels from the bottom, so y = 190 is 10 down.
  EXPECT_EQ(picture->Pixel(10, 190), kUiRed);
  EXPECT_EQ(picture->Pixel(30, 170), kUiBlue);
}

TEST_F(CanvasTest, EventsBubbleAndADragCancelsTheClick) {
  using enum PointerEventType;
  const Ref<UiImage> list = Add({0, 0, 300, 200}), button = Add({0, 0, 100, 100}, list);
  // Nothing listens on this child, so a press on it must bubble up to the button.
  Add({0, 0, 50, 50}, button);
  Listen(button, "", {Enter, Exit, Down, Up, Click});
  Stroke({{10, 10}, {80, 80}});
  // The finger slides from the child to bare button, which still counts as the same button: one
  // Enter, and a click at the end.
  EXPECT_EQ(std::exchange(heard, ""), "Enter Down Up Click Exit ");
  Stroke({{10, 10}, {150, 10}});
  EXPECT_EQ(std::exchange(heard, ""), "Enter Down Exit Up ");

  Listen(list, "list", {BeginDrag, Drag, EndDrag});
  Stroke({{10, 10}, {14, 10}, {40, 10}});
  // Once the list takes the drag, the button gets its Up at once, while the finger is still down
  // and over it, and no click follows.
  EXPECT_EQ(heard, "Enter Down listBeginDrag Up listDrag listEndDrag Exit ");
}

TEST_F(CanvasTest, EachFingerIsKnownFromItsFirstFrameAndACancelledOneClicksNothing) {
  const Ref<UiButton> button = Add({0, 0, 100, 100})->node()->AddComponent<UiButton>();
  button->OnClick.Add([this] { heard += "click"; });
  InputQueue::FingerDown(1, {300, 50});
  InputQueue::FingerDown(2, {50, 50});
  Frame::Step();
  // Pointers are counted from 0, so this is the finger at (300, 50), beside the button, and 1 is
  // the one on it.
  EXPECT_FALSE(Pointers::IsOverInterface(0));
  EXPECT_TRUE(Pointers::IsOverInterface(1));
  EXPECT_EQ(button->CurrentState(), UiButton::SelectionState::Pressed);

  InputQueue::ReleaseAll();
  Frame::Step(2);
  EXPECT_EQ(button->CurrentState(), UiButton::SelectionState::Normal);
  button->SetInteractable(false);
  Stroke({{50, 50}});
  button->SetInteractable(true);
  Pointers::SetEnabled(false);
  Stroke({{50, 50}});
  EXPECT_EQ(heard, "");

  Pointers::SetEnabled(true);
  InputQueue::MouseMove({50, 50});
  // Pressed and released before a single frame has run, the mouse must still click, and only once.
  InputQueue::KeyDown(Key::MouseLeft);
  InputQueue::KeyUp(Key::MouseLeft);
  Frame::Step(3);
  EXPECT_EQ(heard, "click");
}

TEST_F(CanvasTest, AScrollViewCoastsAndSpringsBack) {
  const Ref<UiImage> view = Add({0, 0, 200, 200});
  const Ref<UiRect> content = Add({0, -1800, 200, 2000}, view)->rect();
  view->node()->AddComponent<UiScrollView>()->Content = content;
  // How far the content's top is above the view's: 0 at rest, negative when pulled down past its
  // start.
  const auto scrolled = [&] { return content->OffsetMax().y - 200; };

  Stroke({{50, 190}, {50, 170}, {50, 70}});
  // The finger pulls down 120 in all, but past the end the content follows by less, and springs
  // back once let go.
  EXPECT_GT(scrolled(), -100);
  EXPECT_LT(scrolled(), -10);
  Frame::StepSeconds(2);
  EXPECT_NEAR(scrolled(), 0, 1);

  Stroke({{50, 10}, {50, 30}, {50, 50}, {50, 70}});
  Frame::StepSeconds(5);
  // The finger moved only 60, so the rest of the way is coasting.
  EXPECT_GT(scrolled(), 150);
}

}  // namespace
