/*
 * Drives a strip of five cells for choosing a building by calling its click handlers and setting
 * its scroll state directly, then checks which house is in the middle and what the callback was
 * told. The strip gets its list before it is opened, and after a scroll frames are stepped until
 * it is idle before the middle house is read. A last test fills a preview and counts the graphics
 * it takes.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "graphics/animation/UISvg.h"
#include "homedesigner/exterior/BuildingTemplateSelectionUI.h"
#include "homedesigner/exterior/BuildingTemplateUIContainer.h"
#include "homedesigner/exterior/HomeDesignerBuilding.h"
#include "tests/graphics/TestArt.h"
#include "tests/support/Support.h"

namespace {

using namespace HomeDesigner::Exterior;
using State = EndlessScrollerSelectionUI::State;

/// The picker on a canvas of its own, with cells 400 units apart and a snap of a third of a second.
class Picker : public testing::Test {
 protected:
  void Open(int entries) {
    const Ref<Node> canvas = Make<Canvas>("Canvas")->node();
    canvas->AddComponent<UiRect>();
    const Ref<Node> area = Node::Create("Area", canvas);
    area->AddComponent<UiRect>()->SetSizeDelta({2000, 600});
    const Ref<Node> cell = Node::Create("Cell", area);
    cell->AddComponent<UiRect>()->SetSizeDelta({300, 300});
    picker = Node::Create("Picker", canvas)->AddComponent<BuildingTemplateSelectionUI>([&](auto& made) {
      made.AreaRect = area->GetComponent<UiRect>();
      made.ScrollableTemplate = cell;
      // Five cells divide the 1600 units from -800 to 800 into four steps of 400.
      made.HorizontalPositionEvaluator = AnimationCurve::Linear({{0, -800}, {1, 800}});
      made.VerticalPositionEvaluator = AnimationCurve::Constant(0);
      made.ScaleCurve = AnimationCurve::Constant(1);
      made.RotationCurve = AnimationCurve::Constant(0);
      made.AutoScrollAcceleration = AnimationCurve::Constant(4);
      made.SnapCurveOverTime = AnimationCurve::Linear({{0, 0}, {0.3f, 1}});
      made.RubberBandingCurve = AnimationCurve::Constant(4);
      made.ClampCurve = AnimationCurve::Linear({{0, 0}, {3, 0.5f}});
    });
    List<BuildingTemplateLibrary::Entry> list;
    for (int i = 0; i < entries; ++i) {
      const Ref<HomeDesignerBuilding> building = Assets::Create<HomeDesignerBuilding>();
      building->Name = fmt::format("House{}", i);
      list.Add({.building = building});
    }
    picker->Init(list);
    // A null building means the picker was cancelled; it is noted as "none", so that a cancel can
    // be told from no answer at all.
    picker->Open([this](Ref<HomeDesignerBuilding> building) { answers.push_back(building ? building->Name : "none"); });
  }

  std::string Focused() const { return picker->GetFocusedItem()->building->Name; }
  void Tap(int cell) { picker->ItemClicked(picker->ScrollableTargets[cell]); }
  // Gives up after 300 frames, so that a strip that never comes to rest cannot hang the test.
  void Settle() {
    for (int i = 0; i < 300 && picker->CurrentState != State::Idle; ++i) Frame::Step();
  }
  int ActiveCells() const {
    int active = 0;
    for (const auto& target : picker->ScrollableTargets) active += target->node()->IsActiveSelf();
    return active;
  }

  Ref<BuildingTemplateSelectionUI> picker;
  // Collects over every Open of a test, so an empty list means nothing has been built or cancelled
  // so far.
  std::vector<std::string> answers;
};

TEST_F(Picker, ALoopingStripScrollsATappedSideHouseToTheMiddleAndBuildsItThere) {
  Open(7);
  EXPECT_EQ(ActiveCells(), 5);
  // The middle is cell 2, so the cells show House2 to House6.
  EXPECT_EQ(Focused(), "House4");
  Tap(4);
  EXPECT_EQ(picker->CurrentState, State::AutoScrolling);
  Settle();
  EXPECT_EQ(Focused(), "House6");
  EXPECT_NEAR(picker->EvaluationDelta, 0, 1e-3f);
  Tap(0);
  Tap(1);  // Ignored while the strip scrolls.
  Settle();
  // Only the tap on cell 0 counted: 6 - 2 = 4. With the tap on cell 1 as well, the strip would
  // have gone on to House3.
  EXPECT_EQ(Focused(), "House4");
  // The offset is counted in cells; -0.7 is nearer to -1 than to 0, so the snap goes on to the
  // next house, 4 + 1 = 5.
  picker->EvaluationDelta = -0.7f;  // Let go most of a cell to the left, past the end of the list.
  picker->CurrentState = State::Released;
  Settle();
  EXPECT_EQ(Focused(), "House5");
  EXPECT_TRUE(answers.empty());
  Tap(2);
  EXPECT_EQ(answers, std::vector<std::string>{"House5"});
  EXPECT_FALSE(picker->IsOpen());
}

TEST_F(Picker, AStripThatFitsShowsItsHousesFromTheMiddleAndNeverWraps) {
  Open(2);
  EXPECT_EQ(ActiveCells(), 2);
  // House0 takes the middle cell and House1 the one to its right; the other three cells are
  // switched off.
  EXPECT_TRUE(picker->ScrollableTargets[2]->node()->IsActiveSelf() &&
              picker->ScrollableTargets[3]->node()->IsActiveSelf());
  EXPECT_EQ(Focused(), "House0");
  // In a looping strip 2.4 cells would lead to another house, but here nothing comes before
  // House0, so the strip returns to it.
  picker->EvaluationDelta = 2.4f;  // Pulled far to the right, past the first house.
  picker->CurrentState = State::Released;
  Settle();
  EXPECT_EQ(Focused(), "House0");
  Tap(3);
  Settle();
  EXPECT_EQ(Focused(), "House1");
}

TEST_F(Picker, ThreeHousesStartWithTheFirstInTheMiddle) {
  Open(3);
  EXPECT_EQ(Focused(), "House0");
  // To the right of the middle the houses go on in list order.
  EXPECT_EQ(picker->ScrollableTargets[3]->RepresentedItemIndex, 1);
  EXPECT_EQ(picker->ScrollableTargets[4]->RepresentedItemIndex, 2);
}

TEST_F(Picker, OneHouseCannotBeSwipedAndBuildsAtATap) {
  Open(1);
  EXPECT_EQ(ActiveCells(), 1);
  EXPECT_FALSE(picker->ScrollingEnabled);
  // The only house is already in the middle, so the answer comes at once, with no frame stepped.
  Tap(2);
  EXPECT_EQ(answers, std::vector<std::string>{"House0"});
}

TEST_F(Picker, AHouseThatStandsIsRefusedAndATapBesideTheStripCancels) {
  Open(4);
  BuildingTemplateSelectionUI::RegisterBuildingBuilt(Focused());
  picker->Open([this](Ref<HomeDesignerBuilding> building) { answers.push_back(building ? building->Name : "none"); });
  // The tapped house is in the middle but registered as built, so the tap neither answers nor
  // closes the picker.
  Tap(2);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(picker->IsOpen());
  Tap(3);
  picker->ClickedScrollerArea();  // Still moving: no cancel.
  EXPECT_TRUE(picker->IsOpen());
  Settle();
  picker->ClickedScrollerArea();
  // There is one answer for two calls of Open: the second callback took over without the first
  // being told anything.
  EXPECT_EQ(answers, std::vector<std::string>{"none"});
  EXPECT_FALSE(picker->IsOpen());
}

}  // namespace

namespace {

// A preview of many parts takes a graphic for every eight of them, each placed where the entry puts its drawing.
TEST(BuildingTemplateUIContainer, APreviewOfManyPartsShowsThemAll) {
  // Eleven parts need two graphics, one for parts 0 to 7 and one for 8 to 10.
  std::string layers;
  for (int i = 0; i < 11; ++i) layers += Square(i % 2 ? "class='skin'" : "");
  UseDrawings({Svg("house", layers), Svg("tree", Square(""))});
  const Ref<Node> canvas = Make<Canvas>("Canvas")->node();
  const Ref<Node> graphic = Node::Create("Graphic", canvas);
  graphic->AddComponent<UiRect>();
  const Ref<UISvg> original = graphic->AddComponent<UISvg>();
  const Ref<HomeDesigner::Exterior::BuildingTemplateUIContainer> preview =
      Node::Create("Preview", canvas)
          ->AddComponent<HomeDesigner::Exterior::BuildingTemplateUIContainer>(
              [&](auto& made) { made.svgTemplate = original; });
  BuildingTemplateLibrary::Entry entry;
  // Drawings and positions are matched by index, so the house goes to (10, 0) and the tree to
  // (-40, 5).
  entry.uiSvgReferences = {Drawing("house"), Drawing("tree")};
  entry.uiSvgPositions = {{10, 0}, {-40, 5}};
  preview->SetTemplate(entry);
  const List<Ref<UISvg>>& shown = preview->Graphics();
  ASSERT_EQ(shown.Count(), 3) << "the house in two graphics, and the tree";
  EXPECT_EQ(shown[1]->subMeshStartIndex, 8);
  // Both graphics of the house share its one position, or its parts would drift apart.
  for (int i : {0, 1}) EXPECT_EQ(shown[i]->GetComponent<UiRect>()->AnchoredPosition(), Vec2(10, 0));
  EXPECT_EQ(shown[2]->GetComponent<UiRect>()->AnchoredPosition(), Vec2(-40, 5));
  EXPECT_FALSE(original->node()->IsActiveSelf()) << "the template itself stays hidden";
}

}  // namespace
