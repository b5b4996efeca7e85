/*
 * Plays goals on an air hockey table by giving a puck a movement and calling a goal's EnterEvent
 * directly, with no real sliding across the table. A goal that counts closes both goals, shrinks
 * the puck into the pocket, raises a player's counter and then releases the puck and opens the
 * goals again. The seventh goal leaves the puck in the pocket until ResetGame. Since this runs
 * over several frames, the tests stop at chosen moments to look at scale, parent, touch state and
 * counters.
 */
#include "placement/IceSurface.h"
#include "placement/TouchInputParser.h"
#include "rides/AirHockeyPuck.h"
#include "rides/AirHockeyTable.h"
#include "rides/GoalArea.h"
#include "tests/rides/Fairground.h"

namespace {

class AirHockey : public Fairground {
 protected:
  /// A table without ice or hatch: its pocket lies above it, a goal for each player at its ends, and scores that count
  /// up to nine.
  void SetUp() override {
    pocket = MakeSurface("Pocket", SurfaceCollider::SurfaceType::Normal, {-1, 5, 0});
    const auto counter = [](const std::string& name) {
      const Ref<EffectObject> made = MakeSwitch(name);
      made->StepTappable.Enabled = true;
      made->StepTappable.UseFrameCountOverride = true;
      // Ten frames, 0 to 9, let CurrentFrame serve as the score itself.
      made->StepTappable.FrameCountOverride = 10;
      return made;
    };
    one = counter("One");
    two = counter("Two");
  }

  /// With the scores, and whatever lies in the pocket, as a save left them.
  void MakeTable() {
    const Ref<Node> node = Asleep("Table");
    table = node->AddComponent<AirHockeyTable>([&](AirHockeyTable& made) {
      made.playerOneCounter = one;
      made.playerTwoCounter = two;
      made.ejectSurface = pocket;
      made.leftGoalTransform = Node::Create("GoalPointRight", node);
      made.rightGoalTransform = Node::Create("GoalPointLeft", node);
    });
    const auto goal = [&](const char* name, bool left) {
      const Ref<Node> area = Node::Create(name, node);
      AreaOn(area, {-0.5f, -0.5f}, {1, 1});
      return area->AddComponent<GoalArea>([&](GoalArea& made) {
        made.isLeftGoal = left;
        made.onlyOnRelease = true;
        made.airHockeyTable = table;
      });
    };
    // The sides are crossed: the area called rightGoal has isLeftGoal set, takes pucks sliding
    // towards +x and scores on counter one, while leftGoal takes those towards -x and scores on
    // counter two.
    rightGoal = goal("GoalRight", true);
    leftGoal = goal("GoalLeft", false);
    // The table and its goals wake together, once they are linked to each other; the frame after
    // it gives them their start.
    node->SetActive(true);
    Frame::Step();
  }

  Ref<Item> MakePuck(const std::string& name) {
    const Ref<Item> puck = MakeItem(name, {0, 0}, [](Item& made) {
      made.canBePushedOnIce = true;
      made.node()->AddComponent<TouchInputParser>();
      made.node()->AddComponent<AirHockeyPuck>();
    });
    return puck;
  }

  static void Slide(Ref<Item> puck, Vec2 direction) { puck->SetMovement(direction, 3); }

  static float Size(Ref<Item> puck) { return puck->ScaleComponent.ScaleTransform->LocalScale().x; }

  Ref<EffectObject> one, two;
  Ref<VudizSurface> pocket;
  Ref<AirHockeyTable> table;
  Ref<GoalArea> rightGoal, leftGoal;
};

TEST_F(AirHockey, OnlyAPuckSlidingIntoAGoalScores) {
  MakeTable();
  const Ref<Item> puck = MakePuck("Puck");
  // Each miss differs from the scoring shot below in one thing: the direction, the speed, or the
  // goal.
  const struct {
    Vec2 direction;
    float speed;
    Ref<GoalArea> goal;
  } kMisses[] = {{{-1, 0}, 3, rightGoal}, {{1, 0}, 0, rightGoal}, {{1, 0}, 3, leftGoal}};
  for (const auto& miss : kMisses) {
    puck->SetMovement(miss.direction, miss.speed);
    miss.goal->EnterEvent(puck);
    EXPECT_TRUE(table->GetGoalsActive()) << miss.direction.x << " at " << miss.speed;
  }
  Slide(puck, {1, 0});
  rightGoal->EnterEvent(puck);
  EXPECT_FALSE(table->GetGoalsActive());
}

TEST_F(AirHockey, AGoalShrinksThePuckIntoThePocketCountsItAndSpitsItOut) {
  MakeTable();
  const Ref<Item> puck = MakePuck("Puck");
  const Ref<Item> second = MakePuck("Second");
  Slide(puck, {1, 0});
  rightGoal->EnterEvent(puck);
  EXPECT_TRUE(puck->TouchParser->TouchBusy);
  // Five frames in, the puck is still on its way and already below half its size.
  Frame::Step(5);
  EXPECT_LT(Size(puck), 0.5f);
  // A proper shot at this goal, so the closed goals alone explain why counter two is still 0 at
  // the end.
  Slide(second, {-1, 0});
  leftGoal->EnterEvent(second);  // While the first one is away, goals do not count.

  // By now the puck lies in the pocket at full size again, but the score waits.
  Run(0.2f);
  EXPECT_EQ(puck->transform()->Parent(), pocket->transform());
  EXPECT_FLOAT_EQ(Size(puck), 1);
  EXPECT_EQ(one->StepTappable.CurrentFrame, 0) << "it counts after half a second in the pocket";
  Run(0.5f);
  EXPECT_EQ(one->StepTappable.CurrentFrame, 1);
  EXPECT_EQ(two->StepTappable.CurrentFrame, 0);
  EXPECT_NE(puck->transform()->Parent(), pocket->transform());
  EXPECT_FALSE(puck->TouchParser->TouchBusy);
  EXPECT_TRUE(table->GetGoalsActive());
}

TEST_F(AirHockey, TheSeventhGoalKeepsThePuckInThePocketUntilReset) {
  MakeTable();
  const Ref<Item> puck = MakePuck("Puck");
  for (int goal = 1; goal <= 7; ++goal) {
    Slide(puck, {-1, 0});
    leftGoal->EnterEvent(puck);
    // A second is enough for the puck to shrink, be counted and come out, so the goals are open
    // again for the next shot.
    Run(1);
  }
  EXPECT_EQ(two->StepTappable.CurrentFrame, 7);
  EXPECT_EQ(puck->transform()->Parent(), pocket->transform());
  EXPECT_FALSE(table->GetGoalsActive());

  // The reset has to undo all that the win left behind: the score, the puck in the pocket and the
  // closed goals.
  table->ResetGame(VTouch{}, true);
  Run(0.1f);
  EXPECT_EQ(two->StepTappable.CurrentFrame, 0);
  EXPECT_NE(puck->transform()->Parent(), pocket->transform());
  EXPECT_TRUE(table->GetGoalsActive());
}

TEST_F(AirHockey, ATableSwitchedOffMidwayGivesThePuckBackWhole) {
  MakeTable();
  const Ref<Item> puck = MakePuck("Puck");
  Slide(puck, {1, 0});
  rightGoal->EnterEvent(puck);
  // Three frames in, the puck is part-way through shrinking, with its touch still blocked.
  Frame::Step(3);
  // Switching the table off cuts the sequence short, so size and touch have to be restored right
  // here, without another frame.
  table->node()->SetActive(false);
  EXPECT_FLOAT_EQ(Size(puck), 1);
  EXPECT_FALSE(puck->TouchParser->TouchBusy);
}

TEST_F(AirHockey, APuckFoundInThePocketComesBackIntoPlayUnlessTheGameWasWon) {
  // A score of 1 stands for a game under way and 7 for one already won.
  for (const int saved : {1, 7}) {
    // Score and pocket are filled before the table is made, because it decides about the puck as
    // it starts.
    one->StepTappable.CurrentFrame = saved;
    const Ref<Item> puck = MakePuck("Puck");
    puck->DepthSorting.AttachToParentDepthSorter(pocket->transform());
    const Ref<Item> cup = MakeItem("Cup");
    cup->DepthSorting.AttachToParentDepthSorter(pocket->transform());
    MakeTable();
    Run(0.1f);
    const bool won = saved == 7;
    EXPECT_EQ(puck->transform()->Parent() == pocket->transform(), won) << saved;
    EXPECT_EQ(puck->TouchParser->TouchBusy, won) << saved;
    // Back in play, the puck is in the shared list exactly once; a won game keeps it out.
    EXPECT_EQ(std::ranges::count(IceSurface::PushableObjects, puck), won ? 0 : 1) << saved;
    EXPECT_EQ(cup->transform()->Parent(), pocket->transform()) << "only the puck comes out";
    EXPECT_EQ(table->GetGoalsActive(), !won) << saved;
    // Pocket and counters serve both passes, so the table and items of this one have to go before
    // the next table looks into the pocket.
    DestroyNow(table->node());
    DestroyNow(puck->node());
    DestroyNow(cup->node());
  }
}

}  // namespace
