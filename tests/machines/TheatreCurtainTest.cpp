/*
 * Stages a curtain with four cords and checks that pulling a cord or tapping the curtain changes
 * the set and its height in the right order. The constructor builds the whole theatre, Tap and
 * DragDown act on it, and Stage() sums up the curtain, the set and the cords in one short string
 * for the tests to compare. Since the curtain takes seconds to move, the time stepped between an
 * action and a reading decides which phase is seen. The last test takes the state through a saved
 * record and back.
 */
#include "machines/TheatricCurtain.h"
#include "machines/TheatricCurtainTrigger.h"
#include "placement/TouchInputParser.h"
#include "placement/VTouch.h"
#include "tests/puzzles/Yard.h"

namespace {

/// A stage with four sets and their cords, each with a backdrop and a prop, and the empty stage as the fifth.
class TheatreCurtain : public Yard {
 protected:
  // The curtain's height when closed, given to it as LerpTarget and used again by Stage() to
  // recognise that position.
  static constexpr float kClosed = 2;

  TheatreCurtain() {
    const Ref<Node> node = Asleep("Curtain");
    node->SetPosition({0, TheatricCurtain::OPEN_HEIGHT, 0});
    node->AddComponent<TouchInputParser>();
    curtain = node->AddComponent<TheatricCurtain>([&](TheatricCurtain& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = AreaOn(node, {-5, -10}, {10, 10});
      made.Drag.Enabled = true;
      made.Drag.manualDragDisabled = true;
      made.Drag.LerpTarget = {0, kClosed};
      for (int i = 0; i < 4; ++i) {
        const Ref<Node> cordNode = Asleep(fmt::format("Cord{}", i));
        // The cords stand 1 apart, from -6 to -3, and their areas are 0.4 wide, so they do not
        // overlap.
        cordNode->SetPosition({-6.f + i, TheatricCurtainTrigger::RELEASED_HEIGHT, 0});
        cordNode->AddComponent<TouchInputParser>();
        cords.Add(cordNode->AddComponent<TheatricCurtainTrigger>([&](TheatricCurtainTrigger& cord) {
          cord.DepthSorting.SortingType = DepthSort::SortType::Base;
          cord.DepthSorting.SortArea = AreaOn(cordNode, {-0.2f, -1}, {0.4f, 1});
          cord.Drag.Enabled = true;
          cord.Drag.LockedX = true;
          cord.Drag.MinY = 1.5f;
          // Lies between the two depths the tests drag to: 1.2 counts as a pull, 0.5 does not.
          cord.PullTriggerThreshold = 0.6f;
        }));
        const Ref<Node> backdrop = Node::Create(fmt::format("Backdrop{}", i));
        const Ref<Node> prop = Asleep(fmt::format("Prop{}", i));
        props.Add(prop->AddComponent<ComponentContainer>([&](ComponentContainer& thing) {
          // Gives the props the distinct numbers 40 to 43, so that saved references can tell them
          // apart.
          thing.MySaveState.MyID = IDcomponent("Yard", 40 + i);
          thing.DepthSorting.SortingType = DepthSort::SortType::Base;
          thing.DepthSorting.SortArea = AreaOn(prop, {-0.5f, 0}, {1, 1});
        }));
        const Ref<Node> marker = Node::Create(fmt::format("Mark{}", i));
        marker->SetPosition({0, -3.f - i, 0});
        made.AllSets.Add({cords.Last(), backdrop, {{props.Last(), marker}}});
      }
      // The empty set has index 4. Stage() looks at the first four, so it names no set while this
      // one is on.
      made.AllSets.Add({});
    });
    for (const auto& cord : cords) {
      // curtain has no value until AddComponent returns, so the cords cannot get it inside the
      // callback above. The curtain's node wakes last, when its cords and props are already
      // active.
      cord->ConnectedCurtain = curtain;
      cord->node()->SetActive(true);
    }
    for (const auto& prop : props) prop->node()->SetActive(true);
    node->SetActive(true);
    Frame::StepSeconds(0.2f);
  }

  // Sends a pick and a release with a frame between them. No time passes after the release, so the
  // caller has to step before it reads the stage.
  void Tap() {
    VTouch touch;
    touch.Phase = TouchPhase::Ended;
    touch.TouchId = 0;
    curtain->TouchParser->OnPick.Raise(touch, true);
    Frame::Step();
    curtain->TouchParser->OnRelease.Raise(touch, true);
  }

  /// Drags a cord down this far below its rest, and lets go.
  void DragDown(int cord, float depth) {
    // Moves the cord straight to its depth and calls the drop handler, so no drag is played out on
    // the way.
    const Ref<Node> node = cords[cord]->node();
    node->SetPosition({node->Position().x, TheatricCurtainTrigger::RELEASED_HEIGHT - depth, 0});
    VTouch touch;
    touch.Phase = TouchPhase::Ended;
    touch.TouchId = 0;
    cords[cord]->OnDropped(touch, true);
  }

  /// "open" or "closed" and the set whose backdrop and prop are on stage; then the cords that hang down.
  std::string Stage() const {
    const float y = curtain->transform()->Position().y;
    std::string stage = std::abs(y - TheatricCurtain::OPEN_HEIGHT) < 0.1f ? "open"
                        : std::abs(y - kClosed) < 0.1f                    ? "closed"
                                                                          : "moving";
    for (int i = 0; i < 4; ++i) {
      const bool shown = curtain->AllSets[i].ToggleStuff->IsActiveSelf();
      const bool propOn = std::abs(props[i]->transform()->Position().y - (-3.f - i)) < 0.01f;
      // A question mark means that backdrop and prop disagree: " 2?" stands for set 2 with just
      // one of them in place. The prop counts as in place when its height is that of its marker,
      // -3 - i.
      if (shown || propOn) stage += fmt::format(" {}{}", i, shown && propOn ? "" : "?");
    }
    stage += " |";
    for (int i = 0; i < 4; ++i) {
      if (cords[i]->transform()->Position().y < TheatricCurtainTrigger::PULLED_HEIGHT + 0.1f)
        stage += fmt::format(" {}", i);
    }
    return stage;
  }

  Ref<TheatricCurtain> curtain;
  List<Ref<TheatricCurtainTrigger>> cords;
  List<Ref<ComponentContainer>> props;
};

TEST_F(TheatreCurtain, APulledCordClosesTheCurtainChangesTheSetAndOpensItOnTheNewOne) {
  EXPECT_EQ(Stage(), "open |");
  DragDown(1, 1.2f);
  // Catches the moment between the two sets, when the old one is gone and the new one is not yet
  // in place.
  Frame::StepSeconds(1.75f);
  EXPECT_EQ(Stage(), "closed | 1") << "the stage is emptied behind the closed curtain";
  Frame::StepSeconds(2);
  EXPECT_EQ(Stage(), "open 1 | 1");
  EXPECT_TRUE(cords[1]->TouchParser->TouchBusy) << "the cord of the set on stage cannot be touched";

  DragDown(2, 0.5f);
  Frame::StepSeconds(2);
  EXPECT_EQ(Stage(), "open 1 | 1") << "not pulled far enough, it springs back";
  DragDown(2, 1.2f);
  Frame::StepSeconds(5);
  EXPECT_EQ(Stage(), "open 2 | 2");
  // The old cord has gone up and can be pulled again, now that its set is off the stage.
  EXPECT_FALSE(cords[1]->TouchParser->TouchBusy);
}

TEST_F(TheatreCurtain, ATapClosesOrOpensTheCurtainUnlessItMovesAndACordOpensAClosedOneDirectly) {
  Tap();
  Frame::StepSeconds(0.5f);
  // If this tap counted, it would turn the curtain round, and it would not be closed four seconds
  // later.
  Tap();  // While it moves.
  Frame::StepSeconds(4);
  EXPECT_EQ(Stage(), "closed |");
  DragDown(3, 1.2f);
  // With the curtain already down there is no closing to wait for: the new set is in place and the
  // curtain on its way after 0.6 seconds, whereas a pull on an open curtain still finds it closed
  // at 1.75.
  Frame::StepSeconds(0.6f);
  EXPECT_EQ(Stage(), "moving 3 | 3") << "it rises at once on the new set";
  Frame::StepSeconds(4);
  EXPECT_EQ(Stage(), "open 3 | 3");

  Tap();
  Frame::StepSeconds(4);
  EXPECT_EQ(Stage(), "closed | 3");
  Tap();
  Frame::StepSeconds(4);
  EXPECT_EQ(Stage(), "open 3 | 3") << "it opens on the set it keeps";
}

TEST_F(TheatreCurtain, ItsRecordKeepsTheSetAndWhetherItIsOpenAndBindsTheSavedProps) {
  DragDown(0, 1.2f);
  Frame::StepSeconds(5);
  Tap();
  Frame::StepSeconds(4);
  const auto record = curtain->ConstructSerializableObject().As<TheatricCurtain::SerializableTheatricCurtain>();
  record->MyCC = curtain;
  record->HasUpdatedSceneAndSidewalkCategory = true;
  record->Save();
  EXPECT_EQ(record->CurrentStageSetIndex, 0);
  // False because the tap above left the curtain closed.
  EXPECT_FALSE(record->SnapToOriginalHeight);
  EXPECT_EQ(record->StageSetObjectIdComponents.Count(), 4);

  // Both values are changed so that Load has something to undo; otherwise the checks below would
  // pass without it.
  curtain->CurStageSet = 2;
  curtain->snapToOriginalHeight = true;
  record->Load();
  EXPECT_EQ(curtain->CurStageSet, 0);
  EXPECT_FALSE(curtain->snapToOriginalHeight);
}

}  // namespace
