/*
 * Plays three tap-order puzzles, a desk, a mall display and a statue, and checks which tap
 * sequences open them, which start the order over and which are ignored. Each fixture builds its
 * puzzle on a node still asleep, fills in the fields, then wakes the node and steps a frame, so
 * the puzzle first runs with its setup complete. The tests then tap, let frame time pass, and read
 * movers, puzzle state and sounds. HeardSince returns the sounds since its last call, so a bare
 * call clears earlier ones.
 */
#include "behaviours/Squash.h"
#include "graphics/animation/MeshAnimator.h"
#include "placement/TouchInputParser.h"
#include "placement/VTouch.h"
#include "puzzles/DeskPuzzle.h"
#include "puzzles/MallDisplayPuzzle.h"
#include "puzzles/SightseeingStatue.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Props.h"

namespace {

class TapOrderPuzzles : public PuzzleYard {};

/// A desk of three buttons, a reset button and two drawers.
class Desk : public TapOrderPuzzles {
 protected:
  Desk() {
    // The fourth button, index 3, becomes the reset button, which is why Press("3") shuts the
    // desk.
    for (int i = 0; i < 4; ++i) buttons.Add(ButtonProp(fmt::format("Button{}", i)));
    drawers = {MoverProp("Drawer0"), MoverProp("Drawer1")};
    const Ref<Node> node = Asleep("Desk");
    desk = node->AddComponent<DeskPuzzle>([&](DeskPuzzle& made) {
      made.Movers = drawers;
      made.Button0 = buttons[0];
      made.Button1 = buttons[1];
      made.Button2 = buttons[2];
      made.ButtonReset = buttons[3];
      Sounds(made.OnFinishedSound, "tada");
    });
    node->SetActive(true);
    Frame::Step();
  }

  // Each character picks a button by its digit, so the string may hold only '0' to '3'. Time
  // passes after every press, the last included, so a check right after Press sees the desk's
  // answer.
  void Press(const std::string& presses) {
    for (const char press : presses) {
      buttons[press - '0']->StatelessTappable.OnTap();
      Frame::StepSeconds(0.3f);
    }
  }

  bool Open() const { return drawers[0]->Tappable.IsOn() && drawers[1]->Tappable.IsOn(); }

  List<Ref<EffectObject>> buttons, drawers;
  Ref<DeskPuzzle> desk;
};

// In "10112" the leading 1 is refused and a whole 0112 follows, so it opens. In "01112" the third
// 1 comes where 2 is due, and the 2 left over completes nothing.
TEST_F(Desk, OpensOnlyAfterZeroOneOneTwo) {
  const struct {
    std::string presses;
    bool open;
  } kCases[] = {
      {"0112", true},   {"012", false},   {"10112", true},    {"0102", false},
      {"01112", false}, {"01132", false}, {"01100112", true},
  };
  for (const auto& c : kCases) {
    Press("3");  // Every try starts from a shut desk.
    ASSERT_FALSE(Open());
    // Drops the sounds of the reset, so the comparison below hears this try alone.
    HeardSince();
    Press(c.presses);
    EXPECT_EQ(Open(), c.open) << c.presses;
    EXPECT_EQ(HeardSince() == "tada", c.open) << c.presses;
  }
}

TEST_F(Desk, AnyPressAfterSolvingShutsItAndExpectsZeroAgain) {
  Press("0112");
  ASSERT_TRUE(Open());
  // Button 0 begins the order, yet on an open desk it shuts the drawers like the others would.
  Press("0");
  EXPECT_FALSE(Open()) << "even button 0";
  Press("0112");
  EXPECT_TRUE(Open());
}

/// A display of three emoji buttons that opens at 2, 0, 1, with shelves kept out of sight until then.
class MallDisplay : public TapOrderPuzzles {
 protected:
  /// With `leftSolved`, the shutter comes back open from its record, as after a restart.
  explicit MallDisplay(bool leftSolved = false) {
    const Ref<MeshAnimationAsset> faces = MakeSquaresAnimation(2, "emoji");
    const Ref<Node> node = Asleep("Display");
    for (int i = 0; i < 3; ++i) {
      // The emoji nodes are created before the shelves, so they are children 0 to 2, and Child(i)
      // below relies on that.
      const Ref<Node> button = Node::Create(fmt::format("Emoji{}", i), node);
      button->AddComponent<TouchInputParser>();
      AddAnimator(Node::Create("Face", button), faces);
    }
    reset = ButtonProp("Reset");
    shutter = MoverProp("Shutter");
    // This must happen before the node wakes, because the puzzle takes its solved state from the
    // shutter it finds.
    if (leftSolved) shutter->Tappable.TurnOn(/*silently=*/true);
    const Ref<Node> shelves = Node::Create("Shelves", node);
    shelves->SetLocalPosition(MallDisplayPuzzle::kHiddenSurfaces);
    display = node->AddComponent<MallDisplayPuzzle>([&](MallDisplayPuzzle& made) {
      for (int i = 0; i < 3; ++i) {
        made.buttons.Add({});
        made.buttons.Last().button = node->Child(i);
        made.buttons.Last().index = i;
      }
      made.movers = {shutter};
      made.buttonReset = reset;
      made.buttonCombination = {2, 0, 1};
      made.surfacesParentObject = shelves->AddComponent<ComponentContainer>([&](ComponentContainer& surfaces) {
        surfaces.DepthSorting.SortingType = DepthSort::SortType::Base;
        surfaces.DepthSorting.SortArea = AreaOn(shelves, {-1, 0}, {2, 1});
      });
      Sounds(made.onFinishedSound, "tada");
    });
    node->SetActive(true);
    Frame::Step();
  }

  Ref<TouchInputParser> Parser(int button) const {
    return display->buttons[button].button->GetComponent<TouchInputParser>();
  }

  // A tap is a pick and a release, both inside. With the default wait the third tap comes 0.6
  // seconds after the first, well within the limit.
  void Tap(int button, float wait = 0.3f) {
    Parser(button)->OnPick.Raise(VTouch(), true);
    Parser(button)->OnRelease.Raise(VTouch(), true);
    Frame::StepSeconds(wait);
  }

  // Both halves are needed: the shutter alone could be open while the shelves still sit at
  // kHiddenSurfaces.
  bool Solved() const {
    return shutter->Tappable.IsOn() && display->surfacesParentObject->transform()->LocalPosition() == Vec3(0, 0, 0);
  }

  Ref<EffectObject> reset, shutter;
  Ref<MallDisplayPuzzle> display;
};

TEST_F(MallDisplay, TheCombinationWithinTwoSecondsOfItsFirstTapSolvesIt) {
  Tap(2);
  Tap(0);
  Tap(1);
  EXPECT_TRUE(Solved());
  EXPECT_EQ(HeardSince(), "tada");
  EXPECT_TRUE(Parser(0)->TouchBusy) << "the buttons rest while it is solved";
  Frame::StepSeconds(3);
  EXPECT_TRUE(Solved()) << "a solved display has no clock running";

  reset->StatelessTappable.OnTap();
  Frame::StepSeconds(1.5f);
  EXPECT_FALSE(shutter->Tappable.IsOn());
  EXPECT_FALSE(Parser(0)->TouchBusy);
  EXPECT_EQ(display->surfacesParentObject->transform()->LocalPosition(), MallDisplayPuzzle::kHiddenSurfaces)
      << "the shelves go once the shutter is back";
}

TEST_F(MallDisplay, TooSlowOrAWrongTapStartsOver) {
  Tap(2);
  // The wait of 2 puts the last tap 2.3 seconds after the first, past the limit.
  Tap(0, 2);
  Tap(1);
  EXPECT_FALSE(Solved()) << "the time ran out before the last tap";

  Tap(2, 0.1f);
  // After 2 the display expects 0, so this tap takes the index from 1 back to 0.
  Tap(1, 0.1f);
  EXPECT_EQ(display->currentCombinationIndex, 0);
  EXPECT_GT(display->combinationTimer, 0) << "a wrong tap leaves the clock running";
  // No pause for a new clock is needed: the final tap falls 0.4 seconds after the tap on 2 above.
  Tap(2, 0.1f);
  Tap(0, 0.1f);
  Tap(1, 0.1f);
  EXPECT_TRUE(Solved());
}

TEST_F(MallDisplay, TheSolvedButtonsFlashInTheirOrderATenthOfASecondApart) {
  Tap(2, 0);
  Tap(0, 0);
  Tap(1, 0);
  // -1 stands for a button not yet seen pressed.
  int firstPressed[3] = {-1, -1, -1};
  for (int frame = 0; frame < 30; ++frame) {
    for (int i = 0; i < 3; ++i) {
      // Frame 1 of the two-frame face is the pressed look; later frames of the same flash do not
      // overwrite the first sighting.
      if (firstPressed[i] < 0 && display->buttons[i].GetAnimator()->CurrentFrame == 1) firstPressed[i] = frame;
    }
    Frame::Step();
  }
  // Checked by itself because an unseen button 2 would stay at -1, and button 0 at frame 5 would
  // then give 5 - (-1) = 6 and pass the next check.
  EXPECT_GE(firstPressed[2], 0);
  // Six frames make a tenth of a second at sixty a second, give or take one. If button 2 lights at
  // frame 1, button 0 is due near 7 and button 1 near 13.
  EXPECT_NEAR(firstPressed[0] - firstPressed[2], 6, 1) << "a tenth of a second later";
  EXPECT_NEAR(firstPressed[1] - firstPressed[0], 6, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(display->buttons[i].GetAnimator()->CurrentFrame, 0) << "each flash ends";
}

class MallDisplayLeftSolved : public MallDisplay {
 protected:
  // The test framework constructs fixtures without arguments, so passing the flag takes a class of
  // its own.
  MallDisplayLeftSolved() : MallDisplay(true) {}
};

// The shelves hold what the child put on them: a display found solved again must show them, not only its shutter.
TEST_F(MallDisplayLeftSolved, ComesBackSolvedWithItsShelvesOut) {
  EXPECT_TRUE(Solved());
  EXPECT_TRUE(Parser(0)->TouchBusy);
  // The reset has to work from the restored state too, where no tap of this run solved the
  // display.
  reset->StatelessTappable.OnTap();
  Frame::StepSeconds(1.5f);
  EXPECT_EQ(display->surfacesParentObject->transform()->LocalPosition(), MallDisplayPuzzle::kHiddenSurfaces);
}

/// A statue of three touch points that opens at 2, 0, 1 and shuts at its close area.
class Statue : public TapOrderPuzzles {
 protected:
  Statue() {
    const Ref<MeshAnimationAsset> opening = MakeSquaresAnimation(3, "statue");
    const Ref<Node> node = Asleep("Statue");
    const Ref<Node> shelf = Node::Create("Shelf", node);
    AreaOn(shelf, {-1, 0}, {2, 1});
    statue = node->AddComponent<SightseeingStatue>([&](SightseeingStatue& made) {
      for (int i = 0; i < 3; ++i) {
        made._touchPoints.Add({});
        made._touchPoints.Last()._touchParser = Make<TouchInputParser>(fmt::format("Point{}", i), node);
        Sounds(made._touchPoints.Last()._sound, fmt::format("point{}", i));
      }
      made._tapOrder = {2, 0, 1};
      made._animators = {AddAnimator(Node::Create("Body", node), opening)};
      made._closeArea = Make<TouchInputParser>("Close", node);
      made._shelfBlocker.BlockerArea = shelf->GetComponent<CollisionArea>();
      made._shelfBlockerParent = shelf;
    });
    node->SetActive(true);
    Frame::Step();
  }

  // Raises the pick alone, since the statue answers to that without waiting for a release.
  void Touch(Ref<TouchInputParser> parser) {
    parser->OnPick.Raise(VTouch(), true);
    Frame::Step();
  }
  void Taps(const std::string& points) {
    for (const char point : points) Touch(statue->_touchPoints[point - '0']._touchParser);
  }

  Ref<SightseeingStatue> statue;
};

TEST_F(Statue, AWrongTapStartsTheOrderOverAndTheRightOneOpensIt) {
  LogCapture log;
  Taps("202");
  EXPECT_TRUE(log.Contains("Wrong sequence, puzzle reset"));
  EXPECT_EQ(statue->_tapAmount, 0) << "the wrong tap is no first tap";
  // Had the wrong 2 counted as a first tap, 0 and 1 would now complete 2, 0, 1 and open the
  // statue.
  Taps("01");
  EXPECT_EQ(statue->_state, SightseeingStatue::State::CLOSED);
  Taps("201");
  EXPECT_TRUE(log.Contains("Puzzle progress 2/3"));
  EXPECT_EQ(statue->_state, SightseeingStatue::State::TRANSITION_TO_OPEN);
  // Eight taps give eight sounds: a point rings for a wrong tap as well as for a right one.
  EXPECT_EQ(HeardSince(), "point2 point0 point2 point0 point1 point2 point0 point1");
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(statue->_state, SightseeingStatue::State::OPEN);
  EXPECT_EQ(statue->_closeArea->GetActiveArea(), statue->_closeArea->CBArea);
}

TEST_F(Statue, TapsWhileItMovesOrStandsOpenDoNothingUntilItHasShut) {
  Taps("201");
  // These three arrive during the opening movement, and the three after the wait find the statue
  // open; neither set may leave progress in _tapAmount.
  Taps("201");
  Frame::StepSeconds(0.5f);
  Taps("201");
  ASSERT_EQ(statue->_state, SightseeingStatue::State::OPEN);
  EXPECT_EQ(statue->_tapAmount, 0);
  Touch(statue->_closeArea);
  EXPECT_EQ(statue->_state, SightseeingStatue::State::TRANSITION_TO_CLOSED);
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(statue->_state, SightseeingStatue::State::CLOSED);
  Taps("201");
  EXPECT_EQ(statue->_state, SightseeingStatue::State::TRANSITION_TO_OPEN) << "it opens again";
}

// A point gives under every tap that rings it, the second as the first, though the statue's handler is the only
// one its parser keeps.
TEST_F(Statue, APointSquashesAtEveryTapThatRingsIt) {
  // The order begins with point 2, so both taps on point 0 are wrong ones and the statue stays
  // closed throughout.
  const Ref<TouchInputParser> point = statue->_touchPoints[0]._touchParser;
  point->node()->AddComponent<Squash>([](Squash& made) {
    made.State = Squash::StateEnum::Idle;
    // Positive x and negative y make the point wider and lower, so the checks below look for
    // growth in x.
    made.MaxAmount = {0.1f, -0.1f};
    made.Speed = 4;
  });
  Frame::Step();
  for (int tap = 0; tap < 2; ++tap) {
    Touch(point);
    Frame::StepSeconds(0.1f);
    EXPECT_GT(point->transform()->LocalScale().x, 1.01f) << "tap " << tap;
    // Lets the scale settle at 1, so the second round measures its own squash and not the rest of
    // the first.
    Frame::StepSeconds(1);
    EXPECT_NEAR(point->transform()->LocalScale().x, 1, 0.01f);
  }
}

}  // namespace
