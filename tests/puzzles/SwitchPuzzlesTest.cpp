/*
 * Tests four puzzles that watch switches, buttons or wheels and answer through other props: a
 * glowing tree, a café door, a code lock and a warp speed room. Each fixture first makes the props
 * being watched and those being driven, then adds the puzzle to a sleeping node and wakes it, so
 * that it meets them in their starting states. Tests work the props by calling their tap or switch
 * methods and read the outcome from states, particles and the list of sounds. HeardSince empties
 * that list, so each call covers only what came after the last one.
 */
#include "behaviours/AnimationSwitcher.h"
#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Item.h"
#include "objects/TagBehaviour.h"
#include "presentation/scenery/ScenographyLayerController.h"
#include "puzzles/CodeCrackerPuzzle.h"
#include "puzzles/RobotCafePuzzle.h"
#include "puzzles/TreePuzzle.h"
#include "puzzles/WarpSpeedSecret.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Props.h"

namespace {

using LeverState = TappableObject::StateEnum;

class SwitchPuzzles : public PuzzleYard {
 protected:
  // They do not start by themselves, so finding them playing shows that a puzzle started them.
  static Ref<ParticleSystem> Particles(const std::string& name) {
    return Node::Create(name)->AddComponent<ParticleSystem>([](ParticleSystem& made) { made.PlayOnActivate = false; });
  }
};

/// Two switches by a tree that glows while the first is on and the second off.
class Tree : public SwitchPuzzles {
 protected:
  // The switches take their states before the puzzle wakes, as they would after a load.
  void Build(bool first, bool second) {
    switches = {SwitchProp("Left", first), SwitchProp("Right", second)};
    glow = PropOf("Glow", [](EffectObject& made, Ref<Node>) {
      made.Tappable.Enabled = true;
      Sounds(made.Tappable.TurnOnSound.Make(), "glow");
    });
    const Ref<Node> node = Asleep("Tree");
    node->AddComponent<TreePuzzle>([&](TreePuzzle& made) {
      made.puzzleSwitches = {{.SwitchObject = switches[0], .CorrectState = LeverState::On},
                             {.SwitchObject = switches[1], .CorrectState = LeverState::Off}};
      made.TappableToTrigger = glow;
    });
    node->SetActive(true);
    Frame::Step();
  }

  List<Ref<EffectObject>> switches;
  Ref<EffectObject> glow;
};

TEST_F(Tree, SwitchesLoadedRightLightItWithItsFullShow) {
  Build(true, false);
  EXPECT_TRUE(glow->Tappable.IsOn());
  // Nothing was tapped, so this sound comes from the puzzle finding its switches right as it
  // wakes.
  EXPECT_EQ(HeardSince(), "glow") << "not silently";
}

TEST_F(Tree, ItFollowsEverySwitch) {
  Build(false, false);
  EXPECT_FALSE(glow->Tappable.IsOn());
  // From off and off, turning the first on gives the wanted on and off; turning the second on as
  // well spoils it again.
  switches[0]->Tappable.SwitchState();
  EXPECT_TRUE(glow->Tappable.IsOn());
  switches[1]->Tappable.SwitchState();
  EXPECT_FALSE(glow->Tappable.IsOn());
}

/// Three buttons of three pictures each, and a secret door with its own button.
class RobotCafe : public SwitchPuzzles {
 protected:
  RobotCafe() {
    const List<Ref<MeshAnimationAsset>> looks = Animations({"bolt", "gear", "heart"}, 2);
    for (int i = 0; i < 3; ++i) {
      PropOf(fmt::format("Button{}", i), [&](EffectObject& made, Ref<Node> node) {
        made.StatelessTappable.Enabled = true;
        made.StatelessTappable.Animator = AddAnimator(node, looks[0]);
        made.StatelessTappable.Animation = looks[0];
        // The switcher is added while the button is still asleep, so the two wake together, with
        // the first picture showing.
        buttons.Add(node->AddComponent<AnimationSwitcher>([&](AnimationSwitcher& switcher) {
          switcher.switchType = AnimationSwitcher::SwitchType::Cycle;
          switcher.animations = {looks[0], looks[1], looks[2]};
        }));
      });
    }
    door = SwitchProp("Door");
    doorButton = SwitchProp("DoorButton");
    // The burst stays asleep as a pattern; the puzzle shows copies of it, which Bursts counts.
    burst = Asleep("Burst");
    Node::Create("Sparks", burst)->AddComponent<ParticleSystem>();
    const Ref<Node> node = Asleep("Puzzle");
    puzzle = node->AddComponent<RobotCafePuzzle>([&](RobotCafePuzzle& made) {
      made.puzzleButtons = buttons;
      made.secretDoor = door;
      made.doorButton = doorButton;
      made.revealParticles = burst;
    });
    node->SetActive(true);
    Frame::Step();
  }

  void Tap(int button, int times = 1) {
    for (int i = 0; i < times; ++i) {
      buttons[button]->GetComponent<EffectObject>()->StatelessTappable.OnTap();
      // Two frames at 10 a second last 0.2 seconds, so the button's animation is over before the
      // next tap.
      Frame::StepSeconds(0.5f);
    }
  }

  static int Bursts() {
    int bursts = 0;
    // Copies are known by the "(Clone)" in their name, which leaves out the sleeping pattern
    // itself.
    for (Ref<Node> root : Scenes::Roots()) bursts += root->Name.starts_with("Burst(Clone)");
    return bursts;
  }

  List<Ref<AnimationSwitcher>> buttons;
  Ref<EffectObject> door, doorButton;
  Ref<Node> burst;
  Ref<RobotCafePuzzle> puzzle;
};

TEST_F(RobotCafe, EveryButtonAtItsThirdPictureOpensTheDoorWithABurstAndTurningOneAwayShutsIt) {
  Tap(0, 2);
  Tap(1, 2);
  EXPECT_FALSE(door->Tappable.IsOn());
  Tap(2, 2);
  EXPECT_TRUE(door->Tappable.IsOn());
  EXPECT_EQ(Bursts(), 1);

  // Pictures go round: one tap takes the button from its third picture, index 2, back to 0, and
  // two more bring it to 2 again.
  Tap(1);
  EXPECT_FALSE(door->Tappable.IsOn());
  EXPECT_TRUE(doorButton->Tappable.IsOn());
  Tap(1, 2);
  EXPECT_TRUE(door->Tappable.IsOn());
  EXPECT_EQ(Bursts(), 2) << "a burst each time it opens";
}

TEST_F(RobotCafe, ItsRecordKeepsThePicturesAndPassesOverWhatItCannotShow) {
  Tap(0, 2);
  Tap(2);
  const auto record = puzzle->ConstructSerializableObject().As<RobotCafePuzzle::SerializableRobotCafePuzzle>();
  record->MyCC = puzzle;
  record->HasUpdatedSceneAndSidewalkCategory = true;
  record->Save();
  // Indexes count from 0, so two taps, none and one are saved as 2, 0 and 1.
  EXPECT_EQ(record->puzzleButtonIndexes, (List<int32_t>{2, 0, 1}));
  EXPECT_EQ(record->GetUniqueID(), 32);

  // The rows build on each other, so their order matters. After the first the buttons show 1, 2,
  // 0; {0} changes only the first of them; in {7, -1, 2} the 7 and the -1 name no picture and are
  // passed over, so only the third button moves, giving 0, 2, 2.
  const struct {
    List<int32_t> indexes;
    List<int> shown;
  } kCases[] = {
      {{1, 2, 0}, {1, 2, 0}},
      {{0}, {0, 2, 0}},  // A shorter record leaves the other buttons as they are.
      {{7, -1, 2}, {0, 2, 2}},
  };
  for (const auto& c : kCases) {
    record->puzzleButtonIndexes = c.indexes;
    record->Load();
    List<int> shown;
    for (Ref<AnimationSwitcher> button : buttons) shown.Add(button->GetCurrentIndex());
    EXPECT_EQ(shown, c.shown) << c.indexes.Count();
  }
}

/// A lock of three wheels with the digits 0 to 3, which opens its glass door at 2, 0, 1.
class CodeLock : public SwitchPuzzles {
 protected:
  CodeLock() {
    // Four frames for each colour, so a frame's number is also the digit a wheel shows, and red
    // and green can be swapped without losing it.
    const List<Ref<MeshAnimationAsset>> digits = Animations({"red", "green"}, 4);
    red = digits[0];
    green = digits[1];
    const Ref<Node> node = Asleep("Lock");
    AreaOn(node, {-2, 0}, {4, 2});
    for (int i = 0; i < 3; ++i) {
      wheels.Add(PropOf(fmt::format("Wheel{}", i), [&](EffectObject& made, Ref<Node> wheel) {
        made.StepTappable.Enabled = true;
        made.StepTappable.Animator = AddAnimator(wheel, red);
        made.StepTappable.Animation = red;
        Sounds(made.StepTappable.OnTapSound.Make(), "click");
      }));
    }
    // A stateless door has no on or off to ask for, which is why Shows reads whether its mover has
    // moved.
    door = MoverProp("Glass", true);
    sparks = Particles("Sparks");
    lock = node->AddComponent<CodeCrackerPuzzle>([&](CodeCrackerPuzzle& made) {
      made.codeSequence = {2, 0, 1};
      made.buttons = wheels;
      made.redNumbers = red;
      made.greenNumbers = green;
      made.crackStepTime = 0.25f;
      made.glassDoor = door;
      made.electricSparks = sparks;
      Sounds(made.startSound, "start");
      Sounds(made.stopSound, "stop");
    });
    node->SetActive(true);
    Frame::Step();
    const Ref<Node> held = Asleep("Cracker");
    // The lock's area spans x -2 to 2, so at 10 the cracker is well clear of it and cannot start
    // anything while the fixture settles.
    held->SetLocalPosition({10, 0, 0});  // Until a test holds it at the lock.
    cracker = ItemOn(held, AreaOn(held, {-0.5f, 0}, {1, 1}));
    cracker->node()->AddComponent<Vimo::TagBehaviour>([&](Vimo::TagBehaviour& made) {
      made.Tags = {Tag::CodeCracker};
      made.Owner = cracker;
    });
    cracker->node()->SetActive(true);
    Frame::Step();
  }

  void Turn(int wheel, int steps = 1) {
    // The taps fall in one frame with no wait between them, and the wheel must count each of them.
    for (int i = 0; i < steps; ++i) wheels[wheel]->StepTappable.OnTap();
    Frame::Step();
  }

  /// "open" or "shut", and each wheel's digit with g for green.
  std::string Shows() const {
    std::string shows = door->Mover.HasMoved ? "open" : "shut";
    for (Ref<EffectObject> wheel : wheels) {
      const Ref<MeshAnimator> animator = wheel->StepTappable.Animator;
      shows += fmt::format(" {}{}", wheel->StepTappable.CurrentFrame, animator->Animation() == green ? "g" : "");
    }
    return shows;
  }

  Ref<MeshAnimationAsset> red, green;
  List<Ref<EffectObject>> wheels;
  Ref<EffectObject> door;
  Ref<ParticleSystem> sparks;
  Ref<CodeCrackerPuzzle> lock;
  Ref<Item> cracker;
};

TEST_F(CodeLock, WheelsTurnedByHandToTheCodeOpenItAndAnyTurnAfterShutsIt) {
  Turn(0, 2);
  Turn(1);
  Turn(2);
  EXPECT_TRUE(Shows().starts_with("shut 2 1")) << Shows();
  // The second wheel goes from 1 through 2 and 3 round to 0. That completes 2, 0, 1, and all three
  // digits turn green.
  Turn(1, 3);
  EXPECT_EQ(Shows(), "open 2g 0g 1g");
  // One step too many on the last wheel, from 1 to 2, shuts the door and takes the green from the
  // other wheels too.
  Turn(2);
  EXPECT_EQ(Shows(), "shut 2 0 2");
}

TEST_F(CodeLock, TheCrackerHeldThereTurnsEveryWheelToItsDigitAndOpensIt) {
  HeardSince();
  // The test reports the contact itself instead of moving the cracker to the lock.
  lock->Report(cracker, true);
  Frame::StepSeconds(0.1f);
  EXPECT_TRUE(sparks->IsPlaying());
  // Seven steps of 0.25 seconds take 1.75 seconds even one after another, so this wait leaves
  // plenty to spare.
  Frame::StepSeconds(6);
  EXPECT_EQ(Shows(), "open 2g 0g 1g") << "each wheel gets its last step";
  EXPECT_FALSE(sparks->IsEmitting());
  const std::string heard = HeardSince();
  // Seven clicks are 2 + 4 + 1. The last of them comes after the stop sound, so the final step
  // must not be lost when the cracking ends.
  EXPECT_EQ(heard, "start click click click click click click stop click")
      << "two steps for the first wheel, a full turn for the second, which was right, and one for the last";
}

TEST_F(CodeLock, TheCrackerTakenAwayEarlyStopsAndLeavesTheWheelsAsTheyAre) {
  lock->Report(cracker, true);
  // Just longer than one step of 0.25 seconds, so some wheel has turned but the code is not yet
  // reached.
  Frame::StepSeconds(0.3f);
  lock->Report(cracker, false);
  const std::string shown = Shows();
  EXPECT_NE(shown, "shut 0 0 0") << "it had begun";
  EXPECT_FALSE(sparks->IsEmitting());
  EXPECT_TRUE(HeardSince().ends_with("stop"));
  Frame::StepSeconds(2);
  EXPECT_EQ(Shows(), shown);
}

/// Two levers that send the room into warp speed when the first is on and the second off.
class Warp : public SwitchPuzzles {
 protected:
  // The warp is right with the first lever on and the second off. Without a stage the puzzle gets
  // no layer controller and so has no backdrop to compare with activeIndex.
  void Build(bool first, bool second, int activeIndex = 5, bool withStage = true) {
    levers = {SwitchProp("Left", first), SwitchProp("Right", second)};
    stars = Particles("Stars");
    backdrop = AddAnimator(Node::Create("Black"), MakeSquaresAnimation(1, "black"))->GetComponent<SvgMeshInterface>();
    changer = ButtonProp("Changer");
    const Ref<Node> stageNode = Asleep("Stage");
    stage = stageNode->AddComponent<ScenographyLayerController>([&](ScenographyLayerController& made) {
      made.rightButton = changer;
      made.leftButton = ButtonProp("Back");
    });
    stageNode->SetActive(true);
    const Ref<Node> node = Asleep("Warp");
    warp = node->AddComponent<WarpSpeedSecret>([&](WarpSpeedSecret& made) {
      made.levers = levers;
      made.correctStates = {LeverState::On, LeverState::Off};
      made.starFieldParticles = stars;
      // The same button changes the stage's scenery and is watched by the warp, so one tap reaches
      // both.
      made.scenographyButtons = {changer};
      made.blackBackground = backdrop;
      if (withStage) made.layerController = stage;
      made.activeIndex = activeIndex;
      Sounds(made.startSound, "whoosh");
      Sounds(made.loopSound, "rush");
      Sounds(made.stopSound, "brake");
    });
    node->SetActive(true);
    Frame::Step();
  }

  List<Ref<EffectObject>> levers;
  Ref<ParticleSystem> stars;
  Ref<SvgMeshInterface> backdrop;
  Ref<ScenographyLayerController> stage;
  Ref<EffectObject> changer;
  Ref<WarpSpeedSecret> warp;
};

TEST_F(Warp, ALeverPulledBackDuringTheStartRushLeavesNoLoopPlaying) {
  Build(false, false);
  levers[0]->Tappable.SwitchState();
  EXPECT_TRUE(stars->IsPlaying());
  Frame::StepSeconds(0.5f);
  // Half a second in, the start sound has not yet given way to the loop; pulling back now must
  // also cancel the loop that was to follow.
  levers[0]->Tappable.SwitchState();
  Frame::StepSeconds(2);
  EXPECT_EQ(HeardSince(), "whoosh brake");
  EXPECT_FALSE(stars->IsEmitting());

  levers[0]->Tappable.SwitchState();
  Frame::StepSeconds(2);
  EXPECT_EQ(HeardSince(), "whoosh rush") << "left on, the loop follows the rush";
}

TEST_F(Warp, ChangingTheBackdropEndsItAndAWarpLeftOnIsShownAgainOnlyOnItsOwnBackdrop) {
  const struct {
    int activeIndex;
    bool withStage;
    bool shown;
  } kCases[] = {{5, true, false}, {0, true, true}, {5, false, true}};
  for (const auto& c : kCases) {
    Build(true, false, c.activeIndex, c.withStage);
    EXPECT_EQ(stars->IsPlaying(), c.shown) << c.activeIndex;
    EXPECT_EQ(warp->lastStateWasOn, c.shown);
    for (Ref<Node> root : Scenes::Roots()) {
      // Build makes its props anew each time, so the old ones go first; the four roots named here
      // are not made by Build and are kept.
      if (!List<std::string>{"Main Camera", "Updater", "Sounds", "Package"}.Contains(root->Name)) Destroy(root);
    }
    Frame::Step();
  }
  Build(true, false, 0);
  // Drops the sounds of the warp coming on at the load, so that "brake" can only come from the
  // tap.
  HeardSince();
  changer->StatelessTappable.OnTap();
  Frame::StepSeconds(0.5f);
  EXPECT_FALSE(stars->IsEmitting());
  EXPECT_FALSE(warp->lastStateWasOn);
  EXPECT_TRUE(levers[0]->Tappable.IsOn()) << "the levers stay";
  EXPECT_TRUE(HeardSince().find("brake") != std::string::npos);
}

}  // namespace
