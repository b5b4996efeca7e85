/*
 * Checks two puzzles that depend on when taps come: a cave whose door opens for three mushrooms
 * tapped within five seconds, and a spot that plays sparkles at its tenth release. Both fixtures
 * set up the puzzle on a sleeping node and wake it afterwards. The tests then raise taps directly
 * and step frame time between them, so each gap is exact and the expected results follow from
 * adding the gaps up.
 */
#include "engine/particles/ParticleSystem.h"
#include "placement/TouchInputParser.h"
#include "placement/VTouch.h"
#include "puzzles/CavePuzzle.h"
#include "puzzles/SecretTap.h"
#include "tests/puzzles/Props.h"

namespace {

/// A cave with a stone button, three mushrooms that it brings up, and a door.
class Cave : public PuzzleYard {
 protected:
  Cave() {
    stone = SwitchProp("Stone");
    for (int i = 0; i < 3; ++i) mushrooms.Add(MoverProp(fmt::format("Mushroom{}", i), true));
    // The door is a prop whose mover lifts a slab by 3; the tests read only its HasMoved.
    door = PropOf("Door", [](EffectObject& made, Ref<Node> node) {
      made.Mover.Enabled = true;
      made.Mover.ObjectsToMove.Add({.ObjectTransform = Node::Create("Slab", node), .MoveToLocalPosition = {0, 3}});
    });
    const Ref<Node> node = Asleep("Cave");
    node->AddComponent<TouchInputParser>();
    cave = node->AddComponent<CavePuzzle>([&](CavePuzzle& made) {
      made.stoneButton = stone;
      made.mushroomButton1 = mushrooms[0];
      made.mushroomButton2 = mushrooms[1];
      made.mushroomButton3 = mushrooms[2];
      made.caveDoor = door;
    });
    node->SetActive(true);
    Frame::Step(2);
  }

  void TapMushrooms(const std::string& which, float wait = 0.5f) {
    for (const char mushroom : which) {
      mushrooms[mushroom - '0']->StatelessTappable.OnTap();
      Frame::StepSeconds(wait);
    }
  }

  // Up means more than raised: the puzzle must also have enabled each mushroom's taps.
  bool Up() const {
    return std::ranges::all_of(mushrooms, [](Ref<EffectObject> mushroom) {
      return mushroom->Mover.HasMoved && mushroom->StatelessTappable.Enabled;
    });
  }

  Ref<EffectObject> stone, door;
  List<Ref<EffectObject>> mushrooms;
  Ref<CavePuzzle> cave;
};

TEST_F(Cave, TheStoneButtonRaisesTheMushroomsAndAllThreeTappedWithinFiveSecondsOpenTheDoor) {
  TapMushrooms("012");
  EXPECT_FALSE(door->Mover.HasMoved) << "mushrooms that are down take no taps";
  stone->Tappable.SwitchState();
  Frame::StepSeconds(1.5f);
  ASSERT_TRUE(Up());
  TapMushrooms("01");
  EXPECT_TRUE(Up()) << "a tapped mushroom stays up";
  TapMushrooms("2");
  EXPECT_TRUE(door->Mover.HasMoved);

  // HasMoved is already true while the slab is on its way, so it tells the direction chosen, not
  // the arrival. This tap comes half a second after the opening one and is ignored.
  cave->GetComponent<TouchInputParser>()->OnPick.Raise(VTouch(), true);
  EXPECT_TRUE(door->Mover.HasMoved) << "not while the door still moves";
  Frame::StepSeconds(1.5f);
  cave->GetComponent<TouchInputParser>()->OnPick.Raise(VTouch(), true);
  EXPECT_FALSE(door->Mover.HasMoved) << "tapping the open cave shuts it";
}

TEST_F(Cave, AThirdMushroomAfterFiveSecondsOpensNothingAndStartsANewWindow) {
  stone->Tappable.SwitchState();
  Frame::StepSeconds(1.5f);
  // The taps fall at 0, 2.6 and 5.2 seconds, so the third misses the window by 0.2.
  TapMushrooms("01", 2.6f);
  TapMushrooms("2", 0.5f);
  EXPECT_FALSE(door->Mover.HasMoved);
  // Only mushrooms 0 and 1 are tapped here, so the door can open only if the late tap on 2 counts.
  TapMushrooms("01");
  EXPECT_TRUE(door->Mover.HasMoved) << "the late tap began a window of its own";
}

TEST_F(Cave, ARestoredStoneButtonMovesNoMushroomAndMushroomsLoadedUpTakeTaps) {
  // A silent switch, as a load would do it, must not raise the mushrooms as a live one does.
  stone->Tappable.TurnOn(true);
  Frame::StepSeconds(1.5f);
  EXPECT_FALSE(mushrooms[0]->Mover.HasMoved);
  EXPECT_FALSE(cave->mushroomsActivated);

  for (Ref<EffectObject> mushroom : mushrooms) mushroom->Mover.HasMoved = true;  // As their records left them.
  // Sleeping and waking the cave makes it look at its mushrooms afresh and enable the taps of
  // those already up.
  cave->node()->SetActive(false);
  cave->node()->SetActive(true);
  Frame::Step(2);
  EXPECT_TRUE(Up());
  TapMushrooms("012");
  EXPECT_TRUE(door->Mover.HasMoved);
}

/// A spot that shows its sparkles when tapped often enough.
class Secret : public PuzzleYard {
 protected:
  // Takes the time window in seconds; -1 means no limit. PlayOnActivate is off so that playing
  // sparkles can only come from the secret.
  void Build(float window) {
    const Ref<Node> node = Asleep("Spot");
    const Ref<TouchInputParser> parser = node->AddComponent<TouchInputParser>();
    sparkles = Node::Create("Sparkles", node)->AddComponent<ParticleSystem>([](ParticleSystem& made) {
      made.PlayOnActivate = false;
    });
    secret = node->AddComponent<SecretTap>([&](SecretTap& made) {
      made.TouchParser = parser;
      made.TimeWindow = window;
      made.PlayParticles = sparkles;
    });
    node->SetActive(true);
    Frame::Step();
  }

  /// The tap (counted from 1) at which the sparkles first play, or 0.
  int RevealedAt(int taps, float apart) {
    for (int tap = 1; tap <= taps; ++tap) {
      secret->TouchParser->OnRelease.Raise(VTouch(), tap % 2 == 0);  // Inside or not, every release counts.
      // Looks before time moves on, so the answer belongs to this very release. Sparkles still
      // playing from before would give 1, which is why the tests stop them between runs.
      if (sparkles->IsPlaying()) return tap;
      Frame::StepSeconds(apart);
    }
    return 0;
  }

  Ref<ParticleSystem> sparkles;
  Ref<SecretTap> secret;
};

TEST_F(Secret, WithoutALimitTheTenthReleaseRevealsItOnce) {
  Build(-1);
  // Forty-five seconds pass between the first release and the tenth, and the count still holds.
  EXPECT_EQ(RevealedAt(20, 5), 10);
  sparkles->Stop();
  sparkles->Clear();
  EXPECT_EQ(RevealedAt(20, 0.1f), 0) << "no second time";
}

TEST_F(Secret, WithAWindowALateReleaseStartsOverWithoutCountingItself) {
  Build(3);
  // Ten releases 0.2 apart span 1.8 seconds, inside the window of 3.
  EXPECT_EQ(RevealedAt(10, 0.2f), 10);
  sparkles->Stop();
  Frame::StepSeconds(4);
  secret->TouchParser->OnRelease.Raise(VTouch(), true);
  EXPECT_EQ(secret->timesTapped, 0) << "the release after the window";
  // With a window the secret can be revealed again, unlike the one without a limit.
  EXPECT_EQ(RevealedAt(10, 0.2f), 10);

  sparkles->Stop();
  // Each gap is far below 3 seconds, but ten releases span 3.6, so the window is measured over the
  // whole run and not from one release to the next.
  EXPECT_EQ(RevealedAt(10, 0.4f), 0) << "too slow";
}

}  // namespace
