/*
 * Checks four scoring games: a basketball machine, a toilet that counts farts, a whack game and a
 * water shooter. Each fixture builds its game asleep from switches, counters and containers, keeps
 * the parts the tests need and wakes the game last. The tests then raise the events that play
 * would raise, let time run and read the counters, sizes and sounds. Counters and switches are
 * shared through the fixture's fields, so a maker has to run before any helper that uses them. The
 * water game is also loaded from and saved to its record.
 */
#include "engine/physics/Collider.h"
#include "machines/WaterShooter.h"
#include "objects/Container.h"
#include "objects/Mouth.h"
#include "objects/TagBehaviour.h"
#include "rides/BasketBallArcade.h"
#include "rides/DigitCounter.h"
#include "rides/FartScore.h"
#include "rides/SlothedBonkArea.h"
#include "rides/SlothedGame.h"
#include "tests/rides/Fairground.h"
#include "tests/support/Support.h"

namespace {

/// Games whose sounds are only named.
class Games : public Fairground {
 protected:
  // With a single clip the random choice has one outcome, so the list of sounds heard can be
  // compared word for word.
  static void Hear(PlayRandomClip& sound, const std::string& clip) {
    sound.Enabled = true;
    sound.AudioClips = {Clip(clip)};
  }
};

class ScoreGames : public Games {
 protected:
  static Ref<DigitCounter> MakeCounter(const std::string& name) {
    const Ref<Node> node = Asleep(name);
    const Ref<DigitCounter> counter = node->AddComponent<DigitCounter>();
    node->SetActive(true);
    return counter;
  }

  static Ref<Container> MakeContainer(const std::string& name) {
    const Ref<Node> node = Node::Create(name);
    node->AddComponent<BoxCollider>();
    return node->AddComponent<Container>([](Container& made) { made.Owner = &made; });
  }

  /// A basketball machine whose hoop hands what it gets to the catch below.
  Ref<BasketBallArcade> MakeArcade() {
    // The start switch, the counters and the hoop are kept for the tests, while the tray is needed
    // only by the machine.
    start = MakeSwitch("Start");
    score = MakeCounter("Score");
    time = MakeCounter("Time");
    hoop = MakeContainer("Hoop");
    const Ref<Container> tray = MakeContainer("Tray");
    const Ref<Node> node = Asleep("Arcade");
    const Ref<BasketBallArcade> arcade = node->AddComponent<BasketBallArcade>([&](BasketBallArcade& made) {
      made.startButton = start;
      made.scoreCounter = score;
      made.timeCounter = time;
      made.hoop = hoop;
      made.container = tray;
      Hear(made.endingSound, "buzzer");
      Hear(made.scoreSound, "swish");
    });
    node->SetActive(true);
    Frame::Step();
    return arcade;
  }

  // A basket counts when the ball leaves the hoop after being received, so this event is raised
  // without a real throw. `MakeArcade` must have set the hoop first.
  void Basket() { hoop->OnRemovedAfterReceived.Raise(MakeItem("Ball")); }

  Ref<EffectObject> start;
  Ref<DigitCounter> score, time;
  Ref<Container> hoop;
};

TEST_F(ScoreGames, TheBasketballCountsDownThreeToZeroThenScoresFifteenABasketForTwentySeconds) {
  MakeArcade();
  Basket();
  EXPECT_EQ(score->GetCurrentCount(), 0) << "no game yet";
  // Passing true marks the switch as restored and not pressed. Five seconds would be enough for
  // the countdown to show if it had started.
  start->Tappable.TurnOn(true);
  Run(5);
  EXPECT_EQ(time->GetCurrentCount(), 0) << "a restored switch starts nothing";

  // Put back off in the same quiet way, so that the next line is a real change from off to on.
  start->Tappable.TurnOff(true);
  start->Tappable.TurnOn();
  std::string shown;
  // The counter is read before each second runs, which gives 3 at once, then 2, 1 and 0.
  for (int second = 0; second < 4; ++second) {
    shown += std::to_string(time->GetCurrentCount());
    Run(1);
  }
  EXPECT_EQ(shown, "3210");
  // The play time is shown in hundredths of a second, so twenty seconds start at 2000. One frame
  // takes off between one and two of them, which leaves the count just under 2000.
  Frame::Step();
  EXPECT_GT(time->GetCurrentCount(), 1990);
  EXPECT_LT(time->GetCurrentCount(), 2000);
  Basket();
  Basket();
  EXPECT_EQ(score->GetCurrentCount(), 30);
  Run(20.1f);
  EXPECT_EQ(time->GetCurrentCount(), 0);
  EXPECT_FALSE(start->Tappable.IsOn());
  Basket();
  EXPECT_EQ(score->GetCurrentCount(), 30) << "the game is over";
  // Four baskets were thrown but two swishes are heard: those before the start and after the end
  // neither score nor sound.
  EXPECT_EQ(sounds->Heard(), "swish swish buzzer");
}

TEST_F(ScoreGames, TheToiletCountsTheFartsOfWhoeverSitsOnItAndItsFlushClearsTheScore) {
  score = MakeCounter("Score");
  const Ref<VudizSurface> toilet = MakeSurface("Toilet", SurfaceCollider::SurfaceType::Chair, {-1, -0.5f, 1});
  const Ref<Item> flush = MakeItem("Flush", {5, 0}, [](Item& made) { made.StatelessTappable.Enabled = true; });
  const Ref<Node> node = Asleep("FartScore");
  node->AddComponent<FartScore>([&](FartScore& made) {
    made.toilet = toilet;
    made.flushButton = flush;
    // The top is not reached: a fart scores at most 9, hence the bound of 5 * 9 = 45 further down.
    made.scoreMax = 10;
    made.scoreCounter = score;
    Hear(made.scoreSound, "toot");
    Hear(made.resetSound, "flush");
  });
  node->SetActive(true);
  flush->StatelessTappable.OnTapped.Raise();
  EXPECT_EQ(sounds->Heard(), "") << "nothing to flush away";

  const Ref<Character> lina = MakeCharacter();
  Seat(lina);
  // Five farts are scored between making `unshaken` and comparing the two. The next value of
  // `Random` matches only if the scoring took none from it.
  const GamesChance unshaken(7);
  for (int fart = 0; fart < 5; ++fart) lina->OnFart.Raise();
  EXPECT_EQ(Random::Value(), unshaken.Next()) << "the score draws on a chance of its own";
  const int counted = score->GetCurrentCount();
  EXPECT_GT(counted, 0);
  EXPECT_LE(counted, 5 * 9);
  // The rider is taken off the toilet and a frame passes before the next fart, so the count must
  // stay as it was.
  lina->DepthSorting.DetachFromParentDepthSorter();
  Frame::Step();
  lina->OnFart.Raise();
  EXPECT_EQ(score->GetCurrentCount(), counted) << "off the toilet, a fart counts nothing";

  flush->StatelessTappable.OnTapped.Raise();
  EXPECT_EQ(score->GetCurrentCount(), 0);
  EXPECT_EQ(sounds->Heard(), "toot toot toot toot toot flush");
}

/// A whack game of two heads, each with its mouth and its knock area, and a mallet to knock with.
class WhackGame : public ScoreGames {
 protected:
  /// Without `mouthed`, its second head has no mouth.
  void MakeWhack(bool mouthed = true) {
    start = MakeSwitch("Start");
    score = MakeCounter("Score");
    time = MakeCounter("Time");
    for (const char* name : {"SlothOne", "SlothTwo"}) {
      const Ref<Node> node = Asleep(name);
      node->AddComponent<TouchInputParser>();
      AreaOn(node, {-0.5f, -0.5f}, {1, 1});
      const Ref<EffectObject> head =
          node->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
      node->AddComponent<SlothedBonkArea>();
      const Ref<ParticleSystem> crumbs = Asleep("Crumbs")->AddComponent<ParticleSystem>();
      // The list of heads is still empty only while the first one is made, since a head is added
      // at the end of its round. The first therefore has a mouth in either case.
      if (mouthed || heads.Empty())
        Node::Create("Mouth", node)->AddComponent<Mouth>([&](Mouth& made) { made.EatParticles = crumbs; });
      node->SetActive(true);
      heads.Add(head);
    }
    const Ref<Node> node = Asleep("Whack");
    // The game is made after the heads because it takes the finished list, and it wires them up
    // when its node wakes.
    node->AddComponent<SlothedGame>([&](SlothedGame& made) {
      made.startButton = start;
      made.scoreCounter = score;
      made.timeCounter = time;
      made.slotheds = heads;
      Hear(made.slothedFedSound, "munch");
    });
    node->SetActive(true);
    Frame::Step();
    mallet = MakeItem("Mallet", {}, [](Item& made) {
      // The tag is what makes the mallet count as a knocking tool. The cup used later has none,
      // and its touch scores nothing.
      made.node()->AddComponent<Vimo::TagBehaviour>([](Vimo::TagBehaviour& tags) { tags.Tags = {Tag::SlothedBonk}; });
    });
  }

  /// As a reveal does.
  static void PopUp(Ref<EffectObject> head) {
    head->Tappable.TurnOn();
    Run(0.2f);
  }

  List<Ref<EffectObject>> heads;
  Ref<Item> mallet;
};

TEST_F(WhackGame, ATapOnAHeadThatIsUpScoresTwentyAKnockOncePerPopUpAndFeedingForty) {
  MakeWhack();
  const Ref<SlothedBonkArea> knocked = heads[1]->GetComponent<SlothedBonkArea>();
  PopUp(heads[0]);
  // Switching a raised head off is what a tap on it does, and that is worth 20 points.
  heads[0]->Tappable.TurnOff();
  EXPECT_EQ(score->GetCurrentCount(), 20);

  PopUp(heads[1]);
  knocked->EnterEvent(mallet);
  EXPECT_FALSE(heads[1]->Tappable.IsOn());
  // The first knock has already put the head down, so the second finds nothing to hit: 20 for the
  // tap and 20 for one knock make 40.
  knocked->EnterEvent(mallet);
  EXPECT_EQ(score->GetCurrentCount(), 40) << "one knock a pop-up, and the knock's own switch-off counts nothing";
  knocked->EnterEvent(MakeItem("Cup"));

  // Eating adds 40 to the 40 there already. The start switch was never turned on, so these points
  // do not depend on a running game.
  heads[0]->GetComponentInChildren<Mouth>()->OnEat.Raise(MakeItem("Banana"));
  EXPECT_EQ(score->GetCurrentCount(), 80) << "twice a tap's points, game or no game";
  EXPECT_EQ(sounds->Heard(), "munch");
}

TEST_F(WhackGame, AHeadWithoutAMouthStopsItsWiringAndTellsHowFarItGot) {
  // Has to exist before the game is made, because the messages are written while it wakes.
  const LogCapture log;
  MakeWhack(/*mouthed=*/false);
  EXPECT_TRUE(
      log.Contains("SLOTHED ONENABLE \n Setting up slotheds \n Setting up slotheds \n Something went wrong "
                   "with the slothed :( \n"));
  EXPECT_FALSE(log.Contains("Setting up startbutton"));
}

/// The water game with bare balloons, buttons and a play switch.
class WaterGame : public Games {
 protected:
  /// `loaded` are the sizes that a record gives it before its first frame, and `playing` whether its play switch was
  /// saved on.
  Ref<WaterShooter> MakeShooter(std::pair<int, int> loaded = {0, 0}, bool playing = false) {
    play = MakeSwitch("Play");
    // Set quietly and before the shooter exists, so the game finds the switch on when it wakes, as
    // it would after loading.
    if (playing) play->Tappable.SetState(TappableObject::StateEnum::On, true);
    blue = MakeSwitch("Blue");
    yellow = MakeSwitch("Yellow");
    blue->StatelessTappable.Enabled = yellow->StatelessTappable.Enabled = true;
    const Ref<Node> node = Asleep("Shooter");
    const auto balloon = [&](const char* name) {
      return Node::Create(name, node)->AddComponent<ComponentContainer>([](ComponentContainer& made) {
        made.MySaveState.ignoreSerialize = true;
      });
    };
    const Ref<WaterShooter> shooter = node->AddComponent<WaterShooter>([&](WaterShooter& made) {
      made.balloon1 = balloon("BalloonBlue");
      made.balloon2 = balloon("BalloonYellow");
      made.button1 = blue;
      made.button2 = yellow;
      made.playButton = play;
      Hear(made.WinSound, "win");
      // Given before the node wakes, so the first frame already sees the loaded sizes.
      made.targetFrame1 = loaded.first;
      made.targetFrame2 = loaded.second;
    });
    node->SetActive(true);
    Frame::Step();
    return shooter;
  }

  // The wait lets the balloon grow to its new size, so that `currentFrame1` has caught up with
  // `targetFrame1` when a test reads it.
  void Squirt(Ref<EffectObject> button) {
    button->StatelessTappable.OnTapped.Raise();
    Run(0.6f);
  }

  Ref<EffectObject> play, blue, yellow;
};

TEST_F(WaterGame, TheFifthSquirtPopsTheBalloonAndEndsTheMatchForBoth) {
  const Ref<WaterShooter> shooter = MakeShooter();
  Squirt(blue);
  EXPECT_EQ(shooter->targetFrame1, 0) << "no match yet";

  play->Tappable.TurnOn();
  Squirt(blue);
  EXPECT_EQ(shooter->currentFrame1, 1) << "a size for every squirt";
  EXPECT_FLOAT_EQ(shooter->balloon1->transform()->LocalScale().x, 1);
  EXPECT_FALSE(play->Tappable.Enabled) << "it cannot be tapped during the match";
  // One squirt and three more bring blue to 4, one short of bursting, while yellow stands at 1.
  for (int i = 0; i < 3; ++i) Squirt(blue);
  Squirt(yellow);
  EXPECT_EQ(shooter->currentFrame1, 4);
  EXPECT_TRUE(shooter->balloon1->node()->IsActiveSelf());
  Squirt(blue);
  EXPECT_FALSE(shooter->balloon1->node()->IsActiveSelf());
  EXPECT_TRUE(shooter->balloon2->node()->IsActiveSelf());
  EXPECT_FALSE(play->Tappable.IsOn());
  EXPECT_TRUE(play->Tappable.Enabled);
  // The match ended with blue's fifth squirt, so yellow's count stays at the 1 it had.
  Squirt(yellow);
  EXPECT_EQ(shooter->playerTwoCounter, 1) << "the match is over";
  EXPECT_EQ(sounds->Heard(), "win");

  // A new match brings the popped balloon back and sets both counts to 0.
  play->Tappable.TurnOn();
  EXPECT_TRUE(shooter->balloon1->node()->IsActiveSelf());
  EXPECT_EQ(shooter->playerOneCounter + shooter->playerTwoCounter, 0);
}

/// What its record would save of it.
std::pair<int, int> Saved(Ref<WaterShooter> shooter) {
  // The record is made by the shooter itself and tied to it through `MyCC` before `Save` runs,
  // which then fills in the two sizes returned here.
  const auto record = shooter->ConstructSerializableObject().As<WaterShooter::SerializableWaterShooter>();
  record->MyCC = shooter;
  record->HasUpdatedSceneAndSidewalkCategory = true;
  record->Save();
  return {record->targetFrame1, record->targetFrame2};
}

TEST_F(WaterGame, AWonMatchStaysWonHoweverOftenItIsLoadedAndLetsTheNextStart) {
  // Five is the size at which a balloon pops, so this is a match that yellow has won. Each visit
  // loads what the one before it saved, which would let a small change on loading add up.
  std::pair<int, int> saved{2, 5};
  for (int visit = 1; visit <= 3; ++visit) {
    const Ref<WaterShooter> shooter = MakeShooter(saved);
    EXPECT_FALSE(shooter->balloon2->node()->IsActiveSelf()) << "visit " << visit;
    EXPECT_TRUE(shooter->balloon1->node()->IsActiveSelf());
    EXPECT_EQ(shooter->currentFrame1, 2);
    // The size drawn goes back to 0 while the one saved remains 5. That 5 is how the next visit
    // knows that the match was won.
    EXPECT_EQ(shooter->currentFrame2, 0) << "the popped balloon is back to its smallest size";
    EXPECT_TRUE(play->Tappable.Enabled);
    saved = Saved(shooter);
  }
  EXPECT_EQ(saved, std::make_pair(2, 5));
}

TEST_F(WaterGame, AMatchSavedBetweenTheLastSquirtAndThePopIsOverWhenLoaded) {
  // Blue has its five squirts but the play switch is still on, which is the state between the last
  // squirt and the pop. Loading has to finish the match: pop the balloon, turn the switch off and
  // let it be tapped again.
  const Ref<WaterShooter> shooter = MakeShooter({5, 3}, /*playing=*/true);
  EXPECT_FALSE(shooter->balloon1->node()->IsActiveSelf());
  EXPECT_FALSE(play->Tappable.IsOn());
  EXPECT_TRUE(play->Tappable.Enabled);
  // The loaded 3 does not become 4, since no match is running until play is turned on.
  Squirt(yellow);
  EXPECT_EQ(shooter->playerTwoCounter, 3) << "the match is over";
  play->Tappable.TurnOn();
  EXPECT_TRUE(shooter->balloon1->node()->IsActiveSelf());
  // Starting anew clears the saved sizes too, so the old win does not come back with the next
  // load.
  EXPECT_EQ(Saved(shooter), std::make_pair(0, 0));
}

}  // namespace
