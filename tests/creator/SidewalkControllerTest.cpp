/*
 * Checks when the sidewalk opens and closes, and where its button stands meanwhile. Most tests
 * enter a location with the button inside the safe area, change the state through the controller
 * or the button, and step time until the button's movement is over. The button's height tells the
 * outcome: 0 at the edge of the safe area, the inset below it while the sidewalk is closed, and
 * -200 while the button is hidden. Opening, locking and hiding act on each other, so several tests
 * set up one to see that it holds against another.
 */
#include "creator/SidewalkOpenCloseButton.h"
#include "engine/ui/UiRect.h"
#include "frame/LocalAppMetrics.h"
#include "frame/Onboarding.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "tests/creator/SidewalkWorld.h"

namespace {

/// The open/close button inside the safe area, with the first-time introduction of it.
Data::Array ButtonInterface() {
  // The mover is the button's own node, so its anchored position is what ButtonY reads.
  Data button = Data::Map{
      {"name", "Button"},
      {"components", Data::Array{ComponentData("UiRect"), ComponentData("SidewalkOpenCloseButton", {{"mover", "."}})}}};
  Data safeArea =
      Data::Map{{"name", "SafeArea"},
                {"components", Data::Array{ComponentData("UiRect"), ComponentData("ScaleRectTransformToSafeArea")}},
                {"children", Data::Array{button}}};
  // Stands outside the safe area's tree and finds the button by its name, so renaming the one
  // means renaming the other.
  Data introduction = Data::Map{{"name", "Introduction"},
                                {"components", Data::Array{ComponentData("SidewalkSignOnboardingBehaviour",
                                                                         {{"sidewalkOpenCloseButton", "Button"}})}}};
  return {safeArea, introduction};
}

class SidewalkControllerTest : public SidewalkWorld {
 protected:
  static Ref<SidewalkOpenCloseButton> Button() { return Scenes::Find<SidewalkOpenCloseButton>(); }
  static float ButtonY() { return Button()->mover->AnchoredPosition().y; }
};

TEST_F(SidewalkControllerTest, OnlyAChangeOfStateOpensOrCloses) {
  Store(1);
  Enter();
  int opened = 0, closed = 0;
  Controller()->OnSideWalkOpen.Add([&] { ++opened; });
  Controller()->OnSideWalkClose.Add([&] { ++closed; });

  // The second call changes nothing and raises nothing. The two toggles then close and open again,
  // which makes two openings and one closing.
  Controller()->SetSidewalkState(true);
  Controller()->SetSidewalkState(true);
  EXPECT_EQ(opened, 1);
  Controller()->ToggleSideWalk();
  Controller()->ToggleSideWalk();
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(SidewalkController::IsSideWalkOpen());
}

TEST_F(SidewalkControllerTest, TheSidewalkCannotBeToggledWhileItsRowIsBusy) {
  // More than the row loads at once, so that a page can be turned and the row kept busy.
  for (int i = 0; i < 11; ++i) Store(i);
  Enter(ButtonInterface());
  Open();
  EXPECT_FALSE(SidewalkController::TouchLocked());

  Strip()->DragInNewChunk(true);
  EXPECT_TRUE(SidewalkController::TouchLocked());
  // A press during the lock is dropped, not kept for later: the sidewalk is still open when the
  // lock has gone.
  Button()->OnToggle();
  EXPECT_TRUE(SidewalkController::IsSideWalkOpen());
  // Lets the page turn finish, so that the next lock comes from the switch of category alone.
  StepSeconds(2);

  Sign()->SwitchCategory();
  EXPECT_TRUE(SidewalkController::TouchLocked());
  StepSeconds(1);
  EXPECT_FALSE(SidewalkController::TouchLocked());
  Button()->OnToggle();
  EXPECT_FALSE(SidewalkController::IsSideWalkOpen());
}

TEST_F(SidewalkControllerTest, ItOpensASecondAfterTheLocationStartsWhenAsked) {
  Store(1, SidewalkCategoryID::UserCreated);
  Store(2, SidewalkCategoryID::Adults);
  Enter();
  Controller()->DelayedSidewalkOpening(SidewalkCategoryID::UserCreated);
  // Checked on both sides of the second: closed after 0.9, open after 1.4.
  StepSeconds(0.9f);
  EXPECT_FALSE(SidewalkController::IsSideWalkOpen());
  StepSeconds(0.5f);
  EXPECT_TRUE(SidewalkController::IsSideWalkOpen());
  EXPECT_EQ(SidewalkCategorySign::GetCurrentCategory().CategoryID, SidewalkCategoryID::UserCreated);
  // Favourite would have shown both walkers, so a single one proves that the row was filled with
  // the category asked for.
  EXPECT_EQ(Row().Count(), 1);
}

TEST_F(SidewalkControllerTest, TheButtonSitsBelowTheSafeAreaWhileClosedAndAtItsEdgeWhileOpen) {
  struct Case {
    float bottomInset, closedY;
  };
  // Without an inset both places coincide at 0. With an inset of 40 the closed button goes down by
  // those 40, from the safe area's edge to the bottom of the screen.
  for (Case c : List<Case>{{0, 0}, {40, -40}}) {
    Store(1);
    Enter(ButtonInterface(), [&] {
      Screen::Set({.Width = 1024, .Height = 768, .SafeArea = Rect{0, c.bottomInset, 1024, 768 - c.bottomInset}});
    });
    EXPECT_EQ(ButtonY(), c.closedY);
    Open();
    StepSeconds(0.5f);
    EXPECT_EQ(ButtonY(), 0);
    Close();
    StepSeconds(0.5f);
    EXPECT_EQ(ButtonY(), c.closedY);
  }
}

TEST_F(SidewalkControllerTest, AHiddenButtonStaysAwayWhileTheSidewalkOpensAndCloses) {
  Store(1);
  Enter(ButtonInterface());
  Button()->SetEntryPointHidden(true, "hd", false);
  Open();
  StepSeconds(0.5f);
  Close();
  StepSeconds(0.5f);
  // An opening or closing that moved the button regardless would have left it at 0.
  EXPECT_EQ(ButtonY(), -200);
  Button()->OnToggle();
  EXPECT_FALSE(SidewalkController::IsSideWalkOpen());
}

TEST_F(SidewalkControllerTest, TheExpressionMenuCoversTheButtonWhileItIsOpen) {
  Enter(ButtonInterface());
  Button()->OnExpressionsOpen();
  StepSeconds(0.5f);
  EXPECT_TRUE(Button()->entryPointHidden());
  EXPECT_EQ(ButtonY(), -200);

  Button()->OnExpressionsClosed();
  StepSeconds(0.5f);
  EXPECT_EQ(ButtonY(), 0);

  // Hidden under "hd" first, the button must outlast the menu: closing the menu takes back only
  // the menu's own hiding.
  Button()->SetEntryPointHidden(true, "hd", true);
  Button()->OnExpressionsOpen();
  Button()->OnExpressionsClosed();
  StepSeconds(0.5f);
  EXPECT_EQ(ButtonY(), -200);
}

TEST_F(SidewalkControllerTest, ANewPlayerMeetsTheButtonInTheSecondLocation) {
  struct Case {
    int visit;
    float yAtOnce, yLater;
  };
  // On the first visit the button stays away, on the second it begins hidden and comes in within
  // three seconds, and from the third it is there at once.
  for (Case c : List<Case>{{1, -200, -200}, {2, -200, 0}, {3, 0, 0}}) {
    Enter(ButtonInterface(), [&] {
      Onboarding::SetEnabled(true);
      LocalAppMetrics::SetLocationLoadCount(c.visit);
    });
    EXPECT_EQ(ButtonY(), c.yAtOnce) << c.visit;
    StepSeconds(3);
    EXPECT_EQ(ButtonY(), c.yLater) << c.visit;
  }
}

TEST_F(SidewalkControllerTest, InAnInteriorNewToThePlayerTheButtonWaitsUntilEditModeIsLeft) {
  Data::Array nodes = ButtonInterface();
  nodes.push_back(Data::Map{{"name", "Interior"}, {"components", Data::Array{ComponentData("HDSceneManager")}}});
  // On a third visit an ordinary location shows the button at once, so it is the interior that
  // holds it back here.
  Enter(
      nodes,
      [] {
        Onboarding::SetEnabled(true);
        LocalAppMetrics::SetLocationLoadCount(3);
      },
      "HDFlat");
  Ref<HDSceneManager> interior = Scenes::Find<HDSceneManager>();
  StepSeconds(0.5f);
  EXPECT_TRUE(Button()->entryPointHidden());

  // Entering edit mode is not enough; the button comes with the event that reports leaving it.
  interior->OnEditModeChanged.Raise(true);
  EXPECT_TRUE(Button()->entryPointHidden());
  interior->OnEditModeChanged.Raise(false);
  EXPECT_FALSE(Button()->entryPointHidden());
}

}  // namespace
