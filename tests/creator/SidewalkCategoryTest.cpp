/*
 * Checks how the sidewalk moves from one category of characters to another: which one follows
 * which, how a switch empties the row and refills it a moment later, and when a switch is refused
 * or comes by itself. The tests store records before they enter and open, because the row is
 * filled from them. They then switch through the sign or lift walkers out, and step time past the
 * wait. The current category and the switching flag are static, so a test can set its category
 * before the location exists.
 */
#include "tests/creator/SidewalkWorld.h"

namespace {

using enum SidewalkCategoryID;
using SidewalkCategoryTest = SidewalkWorld;

SidewalkCategoryID Current() { return SidewalkCategorySign::GetCurrentCategory().CategoryID; }

TEST_F(SidewalkCategoryTest, TheNextCategoryIsTheFirstAlongTheCycleWithCharacters) {
  Store(1, Kids, AgeSetting::Kid);
  Store(2, Adults);
  // Only kids and adults are stored, so the empty Babies is passed over on the way from Favourite
  // to Kids. After Adults the cycle starts again at Favourite, which is also the answer for values
  // that have no place in the cycle.
  const List<std::pair<SidewalkCategoryID, SidewalkCategoryID>> cases{
      {Favourite, Kids},   {Babies, Kids},    {Kids, Adults},
      {Adults, Favourite}, {None, Favourite}, {UserCreatedOutfit, Favourite}};
  for (auto [current, next] : cases)
    EXPECT_EQ(SidewalkCategorySign::GetNextCategory(current), next) << EnumName(current);
}

TEST_F(SidewalkCategoryTest, WithNobodyStoredTheNextCategoryIsFavourite) {
  EXPECT_EQ(SidewalkCategorySign::GetNextCategory(Babies), Favourite);
  EXPECT_EQ(SidewalkCategorySign::GetNextCategory(Favourite), Favourite);
}

TEST_F(SidewalkCategoryTest, ASwitchEmptiesTheRowAndFillsItWithTheNewCategoryAMomentLater) {
  Store(1, Adults);
  Store(2, Kids, AgeSetting::Kid);
  Store(3, Adults);
  Enter();
  Open();
  // Favourite takes in adults and kids alike, hence all three.
  ASSERT_EQ(Row().Count(), 3);

  Sign()->SwitchCategoryWithParams(SwitchCategoryParams::SwitchCategoryParamsForCategory(Kids));
  EXPECT_TRUE(Row().Empty());
  // The wait ends between 0.25 and 0.35 seconds: the row is still empty here and full after the
  // next step.
  StepSeconds(0.25f);
  EXPECT_TRUE(Row().Empty());
  StepSeconds(0.1f);

  EXPECT_FALSE(SidewalkCategorySign::SwitchingCategory);
  EXPECT_EQ(Current(), Kids);
  ASSERT_EQ(Row().Count(), 1);
  EXPECT_EQ(InRow(0)->transform()->LocalPosition(), WithZ(InRow(0)->sidewalkPosition));
  EXPECT_EQ(InRow(0)->sidewalkPosition.x, 0);
}

TEST_F(SidewalkCategoryTest, ASwitchDuringTheMomentStartsAfresh) {
  Store(1, Adults);
  Store(2, Kids, AgeSetting::Kid);
  Enter();
  Open();

  Sign()->SwitchCategoryWithParams(SwitchCategoryParams::SwitchCategoryParamsForCategory(Kids));
  StepSeconds(0.2f);
  Sign()->SwitchCategoryWithParams(SwitchCategoryParams::SwitchCategoryParamsForCategory(Adults));
  // By now 0.4 seconds have passed since the first switch, enough for its wait to end. The row is
  // still empty because the wait counts from the second switch, and it fills by 0.4 seconds after
  // that one.
  StepSeconds(0.2f);
  EXPECT_TRUE(Row().Empty());
  StepSeconds(0.2f);

  EXPECT_EQ(Current(), Adults);
  EXPECT_EQ(Row().Count(), 1);
}

TEST_F(SidewalkCategoryTest, NoSwitchWhileTheRowIsDraggedOrTurnsItsPage) {
  // Eleven are more than the row loads, so there is a page to turn.
  for (int i = 0; i < 11; ++i) Store(i);
  Enter();
  Open();
  auto tryToSwitch = [] {
    Sign()->SwitchCategoryWithParams(SwitchCategoryParams::SwitchCategoryParamsForCategory(Kids));
    return SidewalkCategorySign::SwitchingCategory;
  };

  SidewalkObj::SidewalkObjControllingSideWalk = InRow(0);
  EXPECT_FALSE(tryToSwitch());
  // Given back, so that the next refusal can only come from the turning page.
  SidewalkObj::SidewalkObjControllingSideWalk = nullptr;

  Strip()->DragInNewChunk(true);
  EXPECT_FALSE(tryToSwitch());
  EXPECT_EQ(Current(), Favourite);
}

TEST_F(SidewalkCategoryTest, TakingTheLastOfACategoryOutMovesOnToTheNextWithCharacters) {
  struct Case {
    SidewalkCategoryID other;
    AgeSetting otherAge;
  };
  for (Case c : List<Case>{{Kids, AgeSetting::Kid}, {Adults, AgeSetting::Adult}}) {
    // Empties the sidewalk's store between rounds. A kid left over from the first round would make
    // the second one move on to Kids instead of Adults.
    PlaysetScene::SidewalkScene()->ClearActiveStateDict();
    Store(2, Babies, AgeSetting::Baby);
    Store(1, c.other, c.otherAge);
    SidewalkCategorySign::SetCurrentCategory(Babies);
    Enter();
    Open();
    ASSERT_EQ(Row().Count(), 1);

    InRow(0)->DragOutsideSidewalk(VTouch());
    StepSeconds(0.5f);

    EXPECT_EQ(Current(), c.other);
    EXPECT_EQ(Row().Count(), 1);
  }
}

TEST_F(SidewalkCategoryTest, TakingTheLastOneOutBeforeAnySwitchLeavesItInTheLocation) {
  Store(2, Babies, AgeSetting::Baby);
  Store(1, Kids, AgeSetting::Kid);
  SidewalkCategorySign::SetCurrentCategory(Babies);
  Enter();
  Sign()->skip = true;  // As a location has it before its first switch.
  Open();
  Ref<Walker> baby = InRow(0);

  baby->DragOutsideSidewalk(VTouch());
  StepSeconds(0.5f);

  // The switch that follows empties the row, and must not take along the walker that has just left
  // it.
  EXPECT_EQ(baby->MySICC()->serializableSaveState.CurrentScene, PlaysetPlugin::CurrentSceneName());
  EXPECT_EQ(Current(), Kids);
  EXPECT_EQ(Row().Count(), 1);
}

TEST_F(SidewalkCategoryTest, TakingTheVeryLastOneOutLeavesFavourite) {
  Store(1, Babies, AgeSetting::Baby);
  SidewalkCategorySign::SetCurrentCategory(Babies);
  Enter();
  Open();

  InRow(0)->DragOutsideSidewalk(VTouch());
  StepSeconds(0.5f);

  // With nobody left, Favourite is the fallback, and the switch must still come to its end
  // although it has no one to bring in.
  EXPECT_EQ(Current(), Favourite);
  EXPECT_TRUE(Row().Empty());
  EXPECT_FALSE(SidewalkCategorySign::SwitchingCategory);
}

}  // namespace
