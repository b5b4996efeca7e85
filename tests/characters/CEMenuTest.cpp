/*
 * Checks the expression menu as a whole: how icons are split into pages, when it may appear, open
 * and turn, where it rests when closed, and that it resets faces after a fade. Tests build a menu
 * with a given number of icons, let time pass and ask it to open, close or swipe. The waits
 * matter, because the menu refuses requests that come too soon after the last one.
 */
#include "characters/CEMenuSwipePanel.h"
#include "engine/ui/Canvas.h"
#include "engine/window/Screen.h"
#include "frame/LoadingManager.h"
#include "online/config/MockupRemoteConfigs.h"
#include "online/config/RemoteConfigManager.h"
#include "startscreen/ScaleRectTransformToSafeArea.h"
#include "tests/characters/Menus.h"

namespace {

class CEMenuTest : public Menus {};

}  // namespace

TEST_F(CEMenuTest, FillsPagesOfTwelveThatEachEndWithAReset) {
  RemoteConfigManager::I()->SetToMockupMode(true, false);
  // Sets the flag to false before the refresh, so icons bound to it are left out when the menus
  // below are built.
  MockupRemoteConfigs::RefreshConfigValue("SPARE_ICONS", false);
  RemoteConfigManager::I()->Refresh();
  const struct {
    int icons;
    const char* flag;
    // Entries per page, resets included: 13 icons make 12 + 1 and 1 + 1, written "13 2 ". Of the
    // 14 with the flag only 12 remain, hence a single page of 13.
    const char* pages;
  } kCases[] = {{12, "", "13 "}, {13, "", "13 2 "}, {14, "SPARE_ICONS", "13 "}, {3, "", "4 "}};
  for (const auto& [icons, flag, pages] : kCases) {
    Ref<CEMenu> menu = MakeMenu(Icons(icons, flag));
    EXPECT_EQ(Pages(menu), pages) << icons;
    const Ref<UiRect> first = menu->transform()->Find("Page(Clone)")->GetComponent<UiRect>();
    // With 3 icons this is 5 slots, about 267 units wide; with 12 or more it is 14 slots, about
    // 748.
    const int slots = std::min(icons, 12) + 1 + 1;  // The icons, the reset, and a slot of margin.
    EXPECT_NEAR(first->SizeDelta.x, 45 * 1.1867f * static_cast<float>(slots), 0.1f)
        << "a 16:9 screen scales icons by about 1.19";
    DestroyNow(menu->node());
  }
}

TEST_F(CEMenuTest, StaysAwayUntilTheFourthLocation) {
  // Set before the menu is made; at 3 the menu turns itself off and builds no pages.
  LocalAppMetrics::SetLocationLoadCount(3);
  Ref<CEMenu> menu = MakeMenu(Icons(3));
  EXPECT_FALSE(menu->node()->IsActiveSelf());
  EXPECT_EQ(Pages(menu), "");
}

TEST_F(CEMenuTest, TurnsPagesWithinTheirEndsAndNotTooOften) {
  // Thirty icons make three pages of 12, 12 and 6, so two swipes forward reach the end.
  Ref<CEMenu> menu = MakeMenu(Icons(30));
  Frame::StepSeconds(0.5f);
  EXPECT_FALSE(menu->Swipe(false)) << "nothing before the first page";
  EXPECT_TRUE(menu->Swipe(true));
  EXPECT_FALSE(menu->Swipe(true)) << "the pages are still sliding";
  Frame::StepSeconds(0.5f);
  EXPECT_TRUE(menu->Swipe(true));
  Frame::StepSeconds(0.5f);
  EXPECT_FALSE(menu->Swipe(true)) << "nothing after the last page";
  EXPECT_TRUE(menu->Swipe(false));
}

TEST_F(CEMenuTest, OpensOnlyWhenShownAndNotRightAfterClosing) {
  Ref<CEMenu> menu = MakeMenu(Icons(3));
  Frame::StepSeconds(3);
  menu->SetEntryPointHidden(true, "sidewalk");
  menu->Open();
  EXPECT_FALSE(menu->IsOpen());
  menu->SetEntryPointHidden(false, "sidewalk");
  Frame::StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(menu->Mover->AnchoredPosition().y, -70) << "back at its closed place";

  menu->Open();
  EXPECT_TRUE(menu->IsOpen());
  Frame::StepSeconds(0.3f);
  menu->Close();
  // Asked for in the same frame as the closing and refused; 0.3 seconds later the same call
  // succeeds.
  menu->Open();
  EXPECT_FALSE(menu->IsOpen());
  Frame::StepSeconds(0.3f);
  menu->Open();
  EXPECT_TRUE(menu->IsOpen());
}

TEST_F(CEMenuTest, ClosesAboveTheBottomOfTheSafeArea) {
  // The safe area starts 30 pixels above the bottom edge. Scaled to the canvas that is 30 * 768 /
  // 720 = 32 units, so the closed menu rests at -102 instead of -70.
  Screen::Set({.Width = 1280, .Height = 720, .SafeArea = engine::Rect{0, 30, 1280, 690}});
  Ref<Node> canvas = Node::Create("Canvas");
  canvas->AddComponent<UiRect>();
  canvas->AddComponent<Canvas>();
  Ref<UiRect> safe = Rect("Safe", canvas);
  safe->SetAnchors({0, 0}, {1, 1});
  safe->node()->AddComponent<ScaleRectTransformToSafeArea>();
  Ref<CEMenu> menu = MakeMenu(Icons(3), safe->node());
  Frame::StepSeconds(3);
  menu->Open();
  Frame::StepSeconds(0.5f);
  menu->Close();
  Frame::StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(menu->Mover->AnchoredPosition().y, -70 - 32) << "30 pixels are 32 units of a canvas 768 high";
}

TEST_F(CEMenuTest, PutsEveryFaceBackToNeutralAfterAFade) {
  // The menu has to exist before the fade is raised, as it is what answers it; the result is not
  // needed.
  MakeMenu(Icons(3));
  Character::AllInScene.Clear();
  Ref<Character> lina = MakeCharacter("Lina");
  // The list was emptied after the menu was made, so Lina is the only face in it.
  Character::AllInScene.Add(lina);
  lina->FaceAnimator->SetExpressionAndStay(CharacterExpression::GenericSmug);
  Frame::Step(1);
  LoadingManager::Instance()->FadedIn.Raise();
  EXPECT_EQ(lina->FaceAnimator->CurrentExpression(), CharacterExpression::Neutral);
}

TEST_F(CEMenuTest, TurnsPagesUnderASwipingFinger) {
  Ref<CEMenu> menu = MakeMenu(Icons(30));
  Ref<CEMenuSwipePanel> panel = Rect("Swipes", menu->node())->node()->AddComponent<CEMenuSwipePanel>();
  Frame::StepSeconds(0.5f);
  panel->OnDrag({.Position = {600, 20}, .PressPosition = {640, 20}});
  EXPECT_FALSE(menu->IsRunningSwipeAnimation()) << "40 pixels of 1280 are not enough";
  // The distance counts from where the finger went down: 80 of 1280 pixels, a sixteenth of the
  // width, turns the page, while 40 did not.
  panel->OnDrag({.Position = {560, 20}, .PressPosition = {640, 20}});
  EXPECT_TRUE(menu->IsRunningSwipeAnimation());
  EXPECT_FALSE(menu->Swipe(false));
  Frame::StepSeconds(0.5f);
  // Succeeds only because the drag really moved on to the second page; on the first a swipe back
  // is refused.
  EXPECT_TRUE(menu->Swipe(false)) << "back to the first";
}
