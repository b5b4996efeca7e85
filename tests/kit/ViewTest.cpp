/*
 * Checks the view toolkit by laying out views in world units, feeding it fingers and reading back
 * positions, scales and texts some frames later. ViewTest owns a touch manager: Press, MoveTo,
 * Rest and Lift report a touch to it in screen pixels, update it and then run a frame. Press must
 * come first, since the other three go on from the finger's last place. The two tests at the end
 * do without the fixture, and the last sends its fingers through InputQueue.
 */
#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "engine/text/TextRenderer.h"
#include "engine/window/Screen.h"
#include "kit/locale/VimoLocaleService.h"
#include "kit/view/KeloButton.h"
#include "kit/view/KeloLayoutGroup.h"
#include "kit/view/KeloScrollView.h"
#include "kit/view/KeloSlider.h"
#include "kit/view/KeloTextInputView.h"
#include "kit/view/KeloTextView.h"
#include "kit/view/KeloTouch.h"
#include "kit/view/KeloUIManager.h"
#include "kit/view/KeloUITouchManager.h"
#include "placement/CollisionArea.h"
#include "tests/support/Content.h"

namespace {

class TapCounter : public Object, public IKeloButtonListener {
 public:
  void ButtonTapped(Ref<KeloButton>) override { ++taps; }
  int taps = 0;
};

/// The screen is 20 units high, with 30 pixels to a unit and the origin in its middle.
class ViewTest : public testing::Test {
 protected:
  ViewTest() {
    Scenes::LoadNow("Views", Data::Array());
    Screen::Set({800, 600});
    SpawnYaml("Camera: {at: [0, 0, -10], Camera: {IsMain: true, HalfHeight: 10}, KeloUIManager: {}}");
    KeloUIManager::localeService = MakeShared<VimoLocaleService>();
    KeloUITouchManager::IncreaseInstanceCount();
  }
  ~ViewTest() override {
    KeloUITouchManager::DecreaseInstanceCount();
    Scenes::LoadNow("Empty", Data::Array());
    Screen::Set({});
  }

  template <class View = KeloView>
  static Ref<View> AddView(Vec2 size, Ref<KeloView> parent = {}, Anchor anchor = Anchor::MiddleCenter) {
    const Ref<CollisionArea> area = Make<CollisionArea>("View", parent ? parent->node() : nullptr);
    area->SetSize(size.x, size.y);
    return area->node()->AddComponent<View>([anchor](View& view) { view.anchor = anchor; });
  }

  /// A list of 10 by 10 units.
  static Ref<KeloScrollView> AddList(float contentHeight) {
    const Ref<KeloScrollView> list = AddView<KeloScrollView>({10, 10});
    AddView({10, contentHeight}, list, Anchor::UpperCenter);
    Frame::Step();
    return list;
  }

  void Press(Vec2 point) {
    finger_ = point;
    touches_.BeginTouch(0, FingerOnScreen());
    Step();
  }
  void MoveTo(Vec2 point, int frames) {
    for (; frames > 0; --frames) {
      // Dividing the way left by the frames left gives equal steps and an exact landing: from 0 to
      // 3 in 5 frames is 0.6 each time. With 0 frames nothing is reported.
      finger_ += (point - finger_) / static_cast<float>(frames);
      touches_.UpdateTouch(0, FingerOnScreen());
      Step();
    }
  }
  void Rest() { MoveTo(finger_, 60); }
  void Lift() {
    touches_.EndTouch(0, FingerOnScreen());
    Step();
  }

  TapCounter counter;

 private:
  Vec3 FingerOnScreen() const { return WithZ(XY(Camera::Main()->WorldToScreen(WithZ(finger_)))); }
  void Step() {
    // Touches are handed out before the frame runs, so the frame's updates already see them.
    touches_.Update();
    Frame::Step();
  }

  KeloUITouchManager touches_;
  Vec2 finger_;
};

TEST_F(ViewTest, CornerViewsKeepToTheSafeCorners) {
  const Ref<KeloView> view = AddView({2, 2}, {}, Anchor::UpperRight);
  view->uiPosition = {-1, -1};
  view->_useSafeAreaInsetsX = true;
  for (int width : {900, 1200}) {
    // The safe area ends 60 pixels, or 2 units, short of the right edge and 30 pixels short of the
    // top. At a width of 900 that edge is at 15, so the corner lands at 15 - 2 - 1 = 12. Only the
    // x inset is switched on, which leaves y at 10 - 1 = 9.
    Screen::Set({width, 600, 0, Rect{0, 0, width - 60.f, 570}});
    Frame::Step();
    EXPECT_LT(Distance(view->rect->GetTopRightVudizPoint(), {width / 60.f - 3, 9}), 0.001f);
  }
}

TEST_F(ViewTest, ChildrenFollowTheirParentsSize) {
  const Ref<KeloView> parent = AddView({100, 10}), scaled = AddView({20, 2}, parent),
                      stretched = AddView({20, 2}, parent);
  scaled->_horizontalScaleOption = KeloView::ScaleOption::Proportional;
  scaled->SetAspectKeepingOption(KeloView::AspectKeepingOption::HorizontalBased);
  stretched->_horizontalScaleOption = KeloView::ScaleOption::KeepMargins;
  scaled->uiPosition = stretched->uiPosition = {10, 0};
  // The parent grows by half, or 50 units. The proportional child goes from 20 to 30 wide, from 2
  // to 3 high and from 10 to 15 in x. The other keeps its margins of 50 and 30, so it takes up the
  // whole 50 and is 70 wide.
  parent->rect->SetWidth(150);
  Frame::Step(2);
  EXPECT_EQ(scaled->rect->GetLocalSize(), Vec2(30, 3));
  EXPECT_EQ(scaled->uiPosition.x, 15);
  EXPECT_EQ(stretched->rect->GetLocalSize(), Vec2(70, 2));
  EXPECT_EQ(stretched->uiPosition.x, 10);
}

TEST_F(ViewTest, AspectOverridesBlendBetweenScreenShapes) {
  for (const auto& [width, expected] : {std::pair{900, 3.f}, {600, 0.f}, {1500, 8.f}}) {
    Screen::Set({width, 600});
    const Ref<KeloView> view = AddView({1, 1});
    // A 900 by 600 screen has a ratio of 1.5, three eighths of the way from 4:3 to 16:9, so x is 8
    // * 0.375 = 3 and the width 1 + 3 = 4. Ratios of 1 and 2.5 lie outside the two shapes and take
    // the nearer one unblended.
    view->_aspectOverrides = {{KeloAspectRatio::iPhone16x9, {9, 1}, {8, 0}},
                              {KeloAspectRatio::iPad4x3, {1, 1}, {0, 0}}};
    Frame::Step();
    EXPECT_NEAR(view->node()->Position().x, expected, 0.001f);
    EXPECT_NEAR(view->rect->GetWidth(), expected + 1, 0.001f);
  }
}

TEST_F(ViewTest, RowsAreSpacedAndFitted) {
  // The row spans -50 to 50 and each child is 20 wide. Left: -50 + 10 + 10 = -30, then steps of
  // 25. Right: the first child is the rightmost, at 50 - 10 - 10 = 30. Flexible shares the free 40
  // between two gaps. The fitter shrinks the row to 6 + 20 + 4 + 20 = 50, so it begins at -25.
  const std::tuple<const char*, int, std::vector<float>, float> cases[] = {
      {"KeloHorizontalLayoutGroup: {_childAlignment: MiddleLeft, paddingLeft: 10, spacing: 5}", 3, {-30, -5, 20}, 100},
      {"KeloHorizontalLayoutGroup: {_childAlignment: MiddleRight, paddingRight: 10}", 2, {30, 10}, 100},
      {"KeloHorizontalLayoutGroup: {_childAlignment: MiddleCenter, spacingType: Flexible}", 3, {-40, 0, 40}, 100},
      {"KeloHorizontalLayoutGroup: {_childAlignment: MiddleCenter, spacingType: Flexible}", 1, {0}, 100},
      {"KeloHorizontalLayoutGroup: {spacing: 4, paddingLeft: 6}, KeloContentSizeFitter: {_horizontalFit: true}",
       2,
       {-9, 15},
       50},
  };
  for (const auto& [components, count, centres, width] : cases) {
    const auto row =
        SpawnYaml(fmt::format("Row: {{CollisionArea: {{box: [0, 0, 100, 10]}}, KeloView: {{}}, {}}}", components))
            .First()
            ->GetComponent<KeloView>();
    for (int i = 0; i < count; ++i) AddView({20, 5}, row);
    Frame::Step(2);
    std::vector<float> found;
    for (const Ref<KeloView> child : row->GetChildViews()) found.push_back(child->rect->GetVudizCenter().x);
    EXPECT_THAT(found, testing::Pointwise(testing::FloatNear(0.001f), centres)) << components;
    EXPECT_FLOAT_EQ(row->rect->GetWidth(), width) << components;
  }
}

TEST_F(ViewTest, TheNearestAndThenTheLaterViewTakesATouch) {
  const Ref<KeloButton> first = AddView<KeloButton>({4, 4}), second = AddView<KeloButton>({4, 4});
  const auto chosen = [] { return KeloUITouchManager::FindClosestRespondingView({400, 300, 0}); };
  EXPECT_EQ(chosen(), second);
  first->node()->SetPosition({0, 0, -1});
  EXPECT_EQ(chosen(), first);
  // The camera stands at z = -10, so at -11 the button is behind it and no longer counts.
  first->node()->SetPosition({0, 0, -11});
  EXPECT_EQ(chosen(), second);
  second->RejectsAllTouches = true;
  EXPECT_FALSE(chosen());
}

TEST_F(ViewTest, AButtonGrowsUnderAFingerAndFiresOnlyWhenItLiftsThere) {
  const Ref<KeloButton> button = AddView<KeloButton>({4, 4});
  button->AddListener(&counter);
  Press({0, 0});
  Rest();
  EXPECT_NEAR(button->node()->LocalScale().x, 1.2f, 0.001f);
  MoveTo({8, 0}, 1);
  Rest();
  EXPECT_NEAR(button->node()->LocalScale().x, 1, 0.001f);
  Lift();
  EXPECT_EQ(counter.taps, 0);
  Press({0, 0});
  Lift();
  EXPECT_EQ(counter.taps, 1);
}

TEST_F(ViewTest, AButtonInAListFiresOnATapAndScrollsOnADrag) {
  const Ref<KeloScrollView> list = AddList(40);
  AddView<KeloButton>({10, 10}, list->GetContentView(), Anchor::UpperCenter)->AddListener(&counter);
  Frame::Step();
  Press({0, 0});
  Lift();
  EXPECT_EQ(counter.taps, 1);

  // A quick and a slow drag must both scroll and cancel the tap, so the count stays at 1 from the
  // tap above.
  for (int frames : {5, 40}) {
    list->ResetScroll();
    Press({0, 0});
    MoveTo({0, 3}, frames);
    EXPECT_NEAR(list->GetScrollPosition().y, -3, 0.001f);
    Lift();
    EXPECT_EQ(counter.taps, 1);
  }
}

TEST_F(ViewTest, AListResistsBeyondItsEndAndCoastsAfterAFlick) {
  const Ref<KeloScrollView> list = AddList(100);
  Press({0, 4});
  MoveTo({0, -6}, 20);
  Rest();
  EXPECT_NEAR(list->GetScrollPosition().y, 5.21f, 0.01f);
  Lift();
  Frame::StepSeconds(2);
  EXPECT_NEAR(list->GetScrollPosition().y, 0, 0.01f);

  Press({0, -4});
  MoveTo({0, 4}, 16);
  Lift();
  Frame::StepSeconds(5);
  // 8 units in 16 frames is 0.5 a frame, or 30 a second at 60 frames. The speed falls to a
  // twentieth each second, and 30 * 0.05^t summed over all time is 30 / ln 20, about 10, so the
  // list stops near -18.
  EXPECT_NEAR(list->GetScrollPosition().y, -8 - 30 / std::log(20.f), 0.5f);
  EXPECT_TRUE(list->IsIdle());
}

TEST_F(ViewTest, APagedListTurnsOnAFlickAndReturnsFromANudge) {
  const Ref<KeloScrollView> list = AddList(35);
  list->_isPaged = true;
  const auto settleAfterDrag = [&](float distance, int frames) {
    Press({0, 0});
    MoveTo({0, distance}, frames);
    Lift();
    Frame::StepSeconds(3);
    return -list->GetScrollPosition().y;
  };
  // Content of 35 in a list of 10 scrolls 25 at most, so the last page is at 25 and not 30. These
  // drags all go 2 units: 60 frames are too slow to turn a page, 4 frames turn one. Each drag
  // starts where the one before it settled.
  EXPECT_NEAR(settleAfterDrag(2, 60), 0, 0.01f);
  for (float page : {10, 20, 25, 25}) EXPECT_NEAR(settleAfterDrag(2, 4), page, 0.01f);
  EXPECT_NEAR(settleAfterDrag(-2, 4), 20, 0.01f);

  list->ScrollToPage(1, true);
  Frame::StepSeconds(3);
  EXPECT_TRUE(list->IsIdle());
  EXPECT_FLOAT_EQ(list->GetPagePosition(), 1);
}

TEST_F(ViewTest, ASlidersKnobStopsAtThePaddedEnd) {
  const Ref<KeloSlider> slider = AddView<KeloSlider>({12, 3});
  slider->Track = AddView({12, 1}, slider);
  slider->Knob = AddView({2, 2}, slider);
  slider->TrackPadding = 1;
  slider->SetValue(0.25f);
  Frame::Step();
  // The knob stands at -5 + 0.25 * 10 = -2.5 and is 2 wide: a finger at 4 misses it and changes
  // nothing, one at -2 takes hold. The padding of 1 keeps its centre within 5 of the middle.
  Press({4, 0});
  MoveTo({0, 0}, 5);
  Lift();
  EXPECT_NEAR(slider->GetValue(), 0.25f, 0.001f);
  Press({-2, 0});
  MoveTo({12, 0}, 5);
  EXPECT_NEAR(slider->Knob->node()->Position().x, 5, 0.001f);
}

TEST_F(ViewTest, TextsAreFittedToTheirView) {
  using enum KeloTextComponent::TextFitMode;
  const Ref<KeloTextView> view = AddView<KeloTextView>({100, 100});
  const Ref<TextRenderer> mesh = view->node()->AddComponent<TextRenderer>();
  const auto fitted = [&](KeloTextComponent::TextFitMode mode, const char* text, Vec2 fraction) {
    // The text is first laid out unbounded to measure it, and then the view is cut to a fraction
    // of that size, which spares the test from knowing the width of a letter.
    view->_textComponent.horizontalTextFitMode = OverFlow;
    view->rect->SetSize(100, 100);
    view->SetText(text);
    view->rect->SetSize(mesh->WorldBounds().Size().x * fraction.x, mesh->WorldBounds().Size().y * fraction.y);
    view->_textComponent.horizontalTextFitMode = mode;
    Frame::Step();
    return mesh->Text;
  };
  EXPECT_EQ(fitted(Truncate, "abcdefgh\nabc", {0.51f, 1}), "abcd\nabc");
  EXPECT_EQ(fitted(Wrap, "one two three", {0.7f, 1}), "one two\nthree");
  fitted(Resize, "nnnn", {0.51f, 1});
  EXPECT_EQ(mesh->FontSize, 16);
  KeloUIManager::localeService = nullptr;
  EXPECT_EQ(fitted(Wrap, "one two three", {0.7f, 1}), "one two\nthree");
  // The helper resets only the horizontal mode, so this one stays on for calls after it. 0.45 of
  // five lines is 2.25, which leaves two whole lines.
  view->_textComponent.verticalTextFitMode = KeloTextComponent::VerticalFitMode::Truncate;
  EXPECT_EQ(fitted(OverFlow, "a\nb\nc\nd\ne", {1, 0.45f}), "a\nb\n");
}

TEST_F(ViewTest, OnlyAQuickTapOpensATextForTyping) {
  const Ref<KeloTextInputView> view = AddView<KeloTextInputView>({10, 4});
  view->node()->AddComponent<TextRenderer>();
  std::string submitted;
  view->OnSubmit.Add([&](Ref<KeloTextInputView>, const std::string& text) { submitted = text; });
  // The long press goes first: it must leave `submitted` empty, which could not be seen after a
  // successful one.
  for (int frames : {20, 1}) {
    Press({0, 0});
    MoveTo({0, 0}, frames);
    Lift();
    // The backspace takes away the whole ö, the line break submits, and what follows it is not
    // part of the text.
    InputQueue::Type("hö\bi\nmore");
    Frame::Step();
    EXPECT_EQ(submitted, frames == 1 ? "hi" : "");
  }
}

TEST_F(ViewTest, ATextForTypingThatShowsNoTextTakesNoKeys) {
  const Ref<KeloTextInputView> view = AddView<KeloTextInputView>({10, 4});
  bool submitted = false;
  view->OnSubmit.Add([&](Ref<KeloTextInputView>, const std::string&) { submitted = true; });
  Press({0, 0});
  Lift();
  InputQueue::Type("ab\n");
  Frame::Step();
  EXPECT_FALSE(submitted);
}

TEST(KeloTouchUtils, APositionIsScaledToTheScreensDotsPerInchOnlyWhenTheScreenTellsThem) {
  struct Case {
    float dpi;
    Vec2 expected;
  };
  // 160 dots per inch is the unit: at 320 the point is halved, and at 0, an unknown density, it
  // stays as it is. The z of 7 is dropped.
  for (const Case& c : {Case{320, {50, 100}}, Case{160, {100, 200}}, Case{0, {100, 200}}}) {
    Screen::Set({.Width = 800, .Height = 600, .Dpi = c.dpi});
    EXPECT_EQ(KeloTouchUtils::DPIIndependentPosition({100, 200, 7}), c.expected) << c.dpi;
  }
  Screen::Set({});
}

TEST(ToolkitScene, FingersReachTheViewsThroughTheGamesOwnDispatch) {
  KeloUIManager::localeService = MakeShared<VimoLocaleService>();
  Scenes::LoadNow("Toolkit", ExpandYaml(Files::Read("tests/kit/toolkit_scene.yaml")));
  Frame::Step(2);
  const auto drag = [](const char* name, Vec2 travel) {
    const Vec3 start = WithZ(Scenes::FindNode(name)->GetComponent<CollisionArea>()->GetVudizCenter());
    InputQueue::FingerDown(1, XY(Camera::Main()->WorldToScreen(start)));
    InputQueue::FingerMove(1, XY(Camera::Main()->WorldToScreen(start + WithZ(travel))));
    // Without travel it is a tap, held for 2 frames; with travel, 30 frames let the views follow
    // before the finger lifts.
    Frame::Step(travel == Vec2() ? 2 : 30);
    InputQueue::FingerUp(1);
    Frame::Step(2);
  };
  TapCounter counter;
  Scenes::FindNode("Second")->GetComponent<KeloButton>()->AddListener(&counter);

  drag("Second", {});
  drag("Second", {0, 2});
  EXPECT_EQ(counter.taps, 1);
  EXPECT_NEAR(Scenes::Find<KeloScrollView>()->GetScrollPosition().y, -2, 0.01f);
  drag("Knob", {8, 0});
  EXPECT_FLOAT_EQ(Scenes::Find<KeloSlider>()->GetValue(), 1);
  EXPECT_LE(Scenes::FindNode("Label")->GetComponent<TextRenderer>()->WorldBounds().Size().x, 7);
  Scenes::LoadNow("Empty", Data::Array());
}

}  // namespace
