/*
 * Checks how switches, taps, spawners, movers and triggers hold up when things happen in an
 * awkward order: put away while forbidden, stopped halfway, restored from a save, or tapped
 * through one another. Most props are built on a sleeping node and woken once their fields are
 * set; the test then runs frames of game time and looks at the state, at the sounds heard or at
 * the lists that the engine shares. The last test has no yard and reads the package's own radios
 * instead.
 */
#include "engine/particles/ParticleSystem.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "frame/WaitForScene.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "placement/SceneBlocker.h"
#include "placement/TouchInputParser.h"
#include "tappables/AutomaticStatelessTap.h"
#include "tappables/Dispenser.h"
#include "tappables/EffectObject.h"
#include "tappables/ObjectTrigger.h"
#include "tappables/RemoteTapper.h"
#include "tappables/SyncStepTappables.h"
#include "tappables/UntapAfterSomeTime.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Yard.h"
#include "tests/support/Support.h"

namespace {

// The builders keep one order: a sleeping node, its parts, their fields, and only then
// `SetActive`. A field set later than that would be missed by whatever a part reads as it wakes.
class TapStates : public Yard {
 protected:
  /// An effect object whose parts are set up by `configure` before it wakes.
  template <class Configure>
  static Ref<EffectObject> Prop(const std::string& name, Configure configure) {
    const Ref<Node> node = Asleep(name);
    // `configure` is given the node as well, so that it can put areas, animators and other
    // components beside the effect object while all of them still sleep.
    const Ref<EffectObject> prop = node->AddComponent<EffectObject>([&](EffectObject& made) { configure(made, node); });
    node->SetActive(true);
    return prop;
  }

  static Ref<EffectObject> Switch(const std::string& name) {
    return Prop(name, [](EffectObject& made, Ref<Node>) { made.Tappable.Enabled = true; });
  }

  /// An item with a unit box for its ground, set up by `configure` before it wakes.
  template <class Configure>
  static Ref<Item> Thing(const std::string& name, Ref<Node> parent, Configure configure) {
    const Ref<Node> node = Asleep(name, parent);
    // The box reaches half a unit to either side of the node, and one unit up from it.
    const Ref<CollisionArea> ground = AreaOn(node, {-0.5f, 0}, {1, 1});
    const Ref<Item> item = ItemOn(node, ground, configure);
    node->SetActive(true);
    return item;
  }

  static Ref<Item> Thing(const std::string& name, Ref<Node> parent = {}) {
    return Thing(name, parent, [](Item&) {});
  }

  // Looks in the updater's list and asks nothing of the behaviour itself, so it also serves for
  // one that was just destroyed.
  static bool Ticks(Ref<CountedBehaviour> behaviour) { return BehaviourUpdater::TickBehaviours.Contains(behaviour); }
};

TEST_F(TapStates, ASwitchLeavesTheBlockersWhenPutAwayWhileTapsAreForbidden) {
  const auto lamp = Prop("Lamp", [](EffectObject& made, Ref<Node> node) {
    made.Tappable.Enabled = true;
    made.Tappable.Blocker.BlockerArea = AreaOn(node, {-1, 0}, {2, 2});
  });
  Frame::Step();
  const Ref<SceneBlocker> blocker = &lamp->Tappable.Blocker;
  // Without this the last check would pass for a lamp that had never been listed.
  ASSERT_TRUE(SceneBlocker::SceneBlockers.Contains(blocker));
  lamp->Tappable.MyEnabled = false;  // As a dispenser does with what waits in it.
  // Taps are already forbidden here, so the blocker has to leave the list although its switch no
  // longer counts as enabled.
  lamp->node()->SetActive(false);
  EXPECT_TRUE(SceneBlocker::SceneBlockers.Empty());
}

TEST_F(TapStates, ADelayedSwitchIsNotSwallowedAfterItsOwnersRoutinesWereStopped) {
  const auto lamp = Switch("Lamp");
  Frame::Step();
  lamp->Tappable.SetStateWithDelay(TappableObject::StateEnum::On, 0.5f);
  Frame::StepSeconds(0.2f);
  lamp->StopAllRoutines();  // As releasing a dragged item does.
  // Now 0.7 s after the request, well past the 0.5 s at which it would have switched.
  Frame::StepSeconds(0.5f);
  EXPECT_FALSE(lamp->Tappable.IsOn()) << "The stopped one never comes";
  // The same request again: it must not be taken for a repeat of the stopped one, which would
  // leave the lamp off for good.
  lamp->Tappable.SetStateWithDelay(TappableObject::StateEnum::On, 0.5f);
  Frame::StepSeconds(0.3f);
  EXPECT_FALSE(lamp->Tappable.IsOn());
  // 0.3 s was too early for the delay of 0.5 s, and 0.6 s is past it.
  Frame::StepSeconds(0.3f);
  EXPECT_TRUE(lamp->Tappable.IsOn());
}

TEST_F(TapStates, ARestoredSwitchShowsItsStateSilentlyAndStartsItsLoopASecondLater) {
  const auto radio = Prop("Radio", [](EffectObject& made, Ref<Node>) {
    made.Tappable.Enabled = true;
    made.Tappable.TurnOnSound.Make().Enabled = true;
    made.Tappable.TurnOnSound.Make().AudioClips = {Clip("click")};
    made.Tappable.OnSoundLoop.Make().Enabled = true;
    made.Tappable.OnSoundLoop.Make().AudioClip = Clip("song");
  });
  Frame::Step();
  radio->Tappable.SetState(TappableObject::StateEnum::On, true);  // As a loaded state is shown.
  // The two steps lie on either side of the second: nothing at 0.9 s, and the loop alone, without
  // its click, at 1.1 s.
  Frame::StepSeconds(0.9f);
  EXPECT_EQ(sounds->Heard(), "");
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(sounds->Heard(), "song");
  radio->Tappable.TurnOff();
  radio->Tappable.TurnOn();
  // What was heard adds up over the whole test, so the first "song" is still at the front.
  EXPECT_EQ(sounds->Heard(), "song click song") << "A tap clicks, and its loop follows";
}

TEST_F(TapStates, AStatelessTapLeavesTheSceneStartEventWhenPutAwayWhileTapsAreForbidden) {
  // The event is shared by the whole program, so it must be empty beforehand for the checks below
  // to speak of this bell.
  ASSERT_TRUE(WaitForScene::WaitForSceneStart.Empty());
  const auto bell = Prop("Bell", [](EffectObject& made, Ref<Node>) { made.StatelessTappable.Enabled = true; });
  Frame::Step();
  EXPECT_FALSE(WaitForScene::WaitForSceneStart.Empty());
  bell->StatelessTappable.MyEnabled = false;
  // As with the lamp's blocker, the bell is forbidden first and put away second, and must still
  // take itself off the event.
  bell->node()->SetActive(false);
  EXPECT_TRUE(WaitForScene::WaitForSceneStart.Empty());
}

// A chime in the wind rings by itself, once in each interval, and never while its last ring still plays.
TEST_F(TapStates, AnAutomaticTapRingsItsPropOnceInEachIntervalByItself) {
  const auto chime = Prop("Chime", [](EffectObject& made, Ref<Node>) {
    made.StatelessTappable.Enabled = true;
    made.StatelessTappable.TapSounds.Make().Enabled = true;
    made.StatelessTappable.TapSounds.Make().AudioClips = {Clip("chime")};
  });
  const Ref<AutomaticStatelessTap> wind =
      chime->node()->AddComponent<AutomaticStatelessTap>([](AutomaticStatelessTap& made) { made.Interval = {2, 5}; });
  Frame::Step();
  EXPECT_GE(wind->currentInterval, 2);
  EXPECT_LE(wind->currentInterval, 5);
  Frame::StepSeconds(1.9f);
  EXPECT_EQ(sounds->Heard(), "") << "not before the shortest interval";
  // 5.1 s in all, just past the longest interval, so the first ring must have come.
  Frame::StepSeconds(3.2f);
  EXPECT_EQ(sounds->Heard(), "chime");
  Frame::StepSeconds(20);
  // The names are parted by spaces, so there is one more name than there are spaces.
  const size_t rings = std::ranges::count(sounds->Heard(), ' ') + 1;
  // Twenty more seconds hold at least 20 / 5 = 4 intervals and at most 20 / 2 = 10, on top of the
  // ring already heard.
  EXPECT_GE(rings, 1 + 4u);
  EXPECT_LE(rings, 1 + 10u);
}

// The breeze is for show: its intervals, and what its rings draw, come from the chime's own chance, so the game's next
// draw is the one it would have been without it.
TEST_F(TapStates, AnAutomaticTapLeavesTheGamesChanceAsItFoundIt) {
  // Made before the chime, since it seeds the game's chance and notes the first draw; anything
  // that drew from it afterwards would shift the draw compared at the end.
  const GamesChance gamesDraw(9);
  const auto chime = Prop("Chime", [](EffectObject& made, Ref<Node>) {
    made.StatelessTappable.Enabled = true;
    made.StatelessTappable.TapSounds.Make().Enabled = true;
    // With two clips a ring has a choice to make, so that choice is put to the test along with the
    // intervals.
    made.StatelessTappable.TapSounds.Make().AudioClips = {Clip("chime"), Clip("tinkle")};
  });
  chime->node()->AddComponent<AutomaticStatelessTap>([](AutomaticStatelessTap& made) { made.Interval = {1, 2}; });
  Frame::StepSeconds(12);
  // At most 2 s apart, twelve seconds have room for about six rings; asking for five makes sure
  // that the chime really drew its chances many times over.
  EXPECT_GE(std::ranges::count(sounds->Heard(), ' ') + 1, 5);
  EXPECT_EQ(Random::Value(), gamesDraw.Next());
}

// A button that wakes late, after its owner forbade its taps for now (the post office's claim button, which waits
// hidden until a gift does), answers once they are allowed again, with its own animation.
TEST_F(TapStates, AStatelessTapForbiddenWhenItWakesAnswersOnceAllowedAgain) {
  FreshScene scene;
  const Ref<MeshAnimationAsset> press = MakeSquaresAnimation(4, "press");
  Ref<MeshAnimator> animator;
  const auto button = Prop("Button", [&](EffectObject& made, Ref<Node> node) {
    animator = AddAnimator(node, press);
    made.StatelessTappable.Enabled = true;
    // Set while the node still sleeps, so the button is forbidden from the moment it wakes and not
    // only afterwards.
    made.StatelessTappable.MyEnabled = false;
    made.StatelessTappable.Animator = animator;
    made.StatelessTappable.Animation = press;
  });
  Frame::Step();
  int taps = 0;
  button->StatelessTappable.OnTapped.Add([&] { ++taps; });
  // The listener is already there, so a count of 0 means that the tap was refused and not that
  // nobody was listening.
  button->StatelessTappable.OnTap();
  EXPECT_EQ(taps, 0);
  button->StatelessTappable.MyEnabled = true;
  button->StatelessTappable.OnTap();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(animator->Animation(), press);
}

// A click locks the touch parser while it plays. These tests look at whether the lock is let go
// of, since a parser that stayed busy would take no further touch.
class StepClicks : public TapStates {
 protected:
  /// A dial of six frames which a click plays three at a time, at `fps`.
  void MakeDial(float fps) {
    animation = MakeSquaresAnimation(6, "dial");
    animation->FPS = fps;
    // Set to agree with the rate: the six frames last 0.05 s at 120 a second, and 0.6 s at 10.
    animation->SetDuration(6 / fps);
    dial = Prop("Dial", [&](EffectObject& made, Ref<Node> node) {
      parser = node->AddComponent<TouchInputParser>();
      animator = AddAnimator(node, animation);
      made.StepTappable.Enabled = true;
      made.StepTappable.Animator = animator;
      made.StepTappable.Animation = animation;
      made.StepTappable.FramesPerClick = 3;
      made.StepTappable.TouchParserToLock = parser;
    });
    Frame::Step();
  }

  // Declared before the references, so it is made first and goes last.
  FreshScene scene;
  Ref<MeshAnimationAsset> animation;
  Ref<EffectObject> dial;
  Ref<MeshAnimator> animator;
  Ref<TouchInputParser> parser;
};

TEST_F(StepClicks, AClickThatSkipsPastItsTargetFrameStillEndsThereAndFreesTheParser) {
  MakeDial(120);  // Two frames in each of the game's.
  dial->StepTappable.OnTap();
  EXPECT_TRUE(parser->TouchBusy);
  // Two at a time from 0, the frames are 0, 2, 4: the target 3 is never shown on the way, so the
  // click has to notice that it was passed and go back to it.
  Frame::Step(4);
  EXPECT_FALSE(parser->TouchBusy);
  EXPECT_EQ(animator->CurrentIndex(), 3);
  EXPECT_FALSE(animator->IsPlaying());
  dial->StepTappable.OnTap();
  // From 3 the next are 5 and 7, past the target 3 + 3 = 6, which in a dial of six frames is frame
  // 0 again.
  Frame::Step(4);
  EXPECT_FALSE(parser->TouchBusy);
  EXPECT_EQ(animator->CurrentIndex(), 0) << "Round to the start";
}

TEST_F(StepClicks, AClickWhileAnotherAnimationShowsStartsNothingAndLeavesTheParserFree) {
  MakeDial(10);
  // The animator now shows something other than the dial's own animation, whose end the click
  // would wait for in vain.
  animator->SetAnimation(MakeSquaresAnimation(2, "other"));
  dial->StepTappable.OnTap();
  EXPECT_FALSE(parser->TouchBusy);
  // Longer than the 0.6 s of the whole dial, so a click that had started after all would have
  // shown itself by now.
  Frame::StepSeconds(1);
  EXPECT_FALSE(parser->TouchBusy);
}

// Lanterns on a string, each listing the others: a tap on any steps all of them together, each once.
TEST_F(TapStates, StepSwitchesThatSyncEachOtherStepOnceEachWhicheverIsTapped) {
  List<Ref<EffectObject>> lanterns;
  for (const char* name : {"Red", "Yellow", "Blue"}) {
    lanterns.Add(Prop(name, [](EffectObject& made, Ref<Node> node) {
      made.StepTappable.Enabled = true;
      made.StepTappable.UseFrameCountOverride = true;
      // The lanterns have no animation to count frames from, so this gives them the steps 0 to 3.
      made.StepTappable.FrameCountOverride = 4;
      node->AddComponent<SyncStepTappables>();
    }));
  }
  for (int i = 0; i < 3; ++i) {
    const Ref<SyncStepTappables> sync = lanterns[i]->GetComponent<SyncStepTappables>();
    for (int j = 0; j < 3; ++j) {
      // Everyone lists the two others but not itself. The lists thus run in circles, and a tap
      // passed on again by a lantern that it reached would push the count above three.
      if (j != i) sync->effectObjectsToSync.Add(lanterns[j]);
    }
  }
  Frame::Step();
  int taps = 0;
  for (Ref<EffectObject> lantern : lanterns) lantern->StepTappable.OnTapped.Add([&] { ++taps; });
  lanterns[1]->StepTappable.OnTap();
  EXPECT_EQ(taps, 3) << "The tapped one and each of the others once";
  EXPECT_EQ(lanterns[1]->StepTappable.CurrentFrame, 1);
  // Each other takes the tapped one's step before stepping on from it.
  EXPECT_EQ(lanterns[0]->StepTappable.CurrentFrame, 2);
  EXPECT_EQ(lanterns[2]->StepTappable.CurrentFrame, 2);
  // Red goes from 2 to 3. Yellow takes over that 3 and steps on to 4, which is step 0 of four.
  lanterns[0]->StepTappable.OnTap();
  EXPECT_EQ(taps, 6);
  EXPECT_EQ(lanterns[0]->StepTappable.CurrentFrame, 3);
  EXPECT_EQ(lanterns[1]->StepTappable.CurrentFrame, 0) << "Past the last step, round to the first";
}

TEST_F(TapStates, ARemoteSwitchKeepsTheOrderOfItsOwnersSwitchesWhateverTheirDelays) {
  const auto lamp = Switch("Lamp");
  const auto wall = Switch("WallSwitch");
  const auto remote = wall->node()->AddComponent<RemoteTapper>(
      [&](RemoteTapper& made) { made.effectObjects = {{lamp->node(), RemoteTapper::TapEventType::SetSameAsThis}}; });
  Frame::Step();
  // Both ends of the range are the same, so the delay is exact and not left to chance.
  remote->randomDelay = {1, 1};
  wall->Tappable.TurnOn();
  Frame::StepSeconds(0.1f);
  // The turn-on is due at 1 s. The turn-off, asked for at 0.1 s with this shorter delay, is due at
  // 0.2 s and so overtakes it.
  remote->randomDelay = {0.1f, 0.1f};
  wall->Tappable.TurnOff();
  Frame::StepSeconds(0.3f);
  EXPECT_FALSE(lamp->Tappable.IsOn());
  // 1.9 s after the turn-on was asked for, so a turn-on left waiting for its own time would have
  // lit the lamp again.
  Frame::StepSeconds(1.5f);
  EXPECT_FALSE(lamp->Tappable.IsOn()) << "The earlier turn-on ran before the turn-off, and not after it";
}

TEST_F(TapStates, ATimedSwitchStopsTickingWhileInactiveAndGoesOnWhenBack) {
  const auto tap = Switch("Tap");
  const auto timer = tap->node()->AddComponent<UntapAfterSomeTime>([](UntapAfterSomeTime& made) {
    made.switchToState = TappableObject::StateEnum::Off;
    made.afterDelay = 2;
  });
  Frame::Step();
  tap->Tappable.TurnOn();
  // The timer takes part in the updater's ticks only while there is something to count; the checks
  // below follow it in and out of that list.
  EXPECT_TRUE(Ticks(timer));
  tap->node()->SetActive(false);
  EXPECT_FALSE(Ticks(timer));
  tap->node()->SetActive(true);
  EXPECT_TRUE(Ticks(timer));
  // No frame ran while the tap was inactive, so the two seconds are counted from the turn-on and
  // are over by now.
  Frame::StepSeconds(2.2f);
  EXPECT_FALSE(tap->Tappable.IsOn());
  EXPECT_FALSE(Ticks(timer));
  tap->Tappable.TurnOn();
  // Destroyed in the middle of its count, the timer must leave the list at once, without a frame
  // in between.
  DestroyNow(tap->node());
  EXPECT_FALSE(Ticks(timer));
}

TEST_F(TapStates, ASpawnerWhoseLastThingWasTakenMeanwhileGivesNothingAndShowsItsEmptyIdle) {
  const auto full = MakeSquaresAnimation(2, "bag");
  // One drawing shown for a tenth of a second. Each call makes an asset of its own, so the checks
  // can tell the idle from the shake.
  auto frame = [](int index) {
    const Ref<MeshAnimationAsset> animation = Assets::Create<MeshAnimationAsset>();
    animation->FPS = 10;
    animation->SetDuration(0.1f);
    animation->frameReferences.Add(Drawing(fmt::format("bag#{}", index)));
    return animation;
  };
  const auto emptyIdle = frame(1), emptyShake = frame(0);
  Ref<MeshAnimator> animator;
  const auto bag = Thing("Bag", {}, [&](Item& made) {
    animator = AddAnimator(made.node(), full);
    made.SpawnerComponent.Enabled = true;
    made.SpawnerComponent.NumberOfObjects = 1;
    // The delay leaves a gap between asking for a thing and getting it, in which the test can take
    // the last one away.
    made.SpawnerComponent.delay = 0.5f;
    made.SpawnerComponent.Animator = animator;
    made.SpawnerComponent.EmptyIdleAnimation = emptyIdle;
    made.SpawnerComponent.EmptySpawnAnimation = emptyShake;
  });
  Frame::Step();
  bag->SpawnerComponent.SpawnObject();
  bag->SpawnerComponent.NumberOfObjects = 0;  // As pouring the last one does.
  // Past the delay of 0.5 s, so the request has come due and found nothing left: the count stays
  // at 0 and does not go below it.
  Frame::StepSeconds(1);
  EXPECT_EQ(bag->SpawnerComponent.GetNumberOfObjects(), 0);
  EXPECT_EQ(animator->Animation(), emptyIdle);
  bag->SpawnerComponent.SpawnObject();
  EXPECT_EQ(animator->Animation(), emptyShake) << "The next tap is heard: the request no longer holds it";
}

TEST_F(TapStates, AnInstanceSpawnerListsOnlyWhatIsStillAtHomeAndEachOnce) {
  const Ref<Node> home = Node::Create("Shelf");
  const auto apple = Thing("Apple", home), pear = Thing("Pear", home), plum = Thing("Plum", home);
  const auto basket = Thing("Basket", {}, [&](Item& made) {
    made.SpawnerComponent.Enabled = true;
    made.SpawnerComponent.UseInstances = true;
    // Of these four entries only one may remain: the second apple is a repeat, the pear goes to
    // another parent, and the plum is destroyed.
    made.SpawnerComponent.SpawnObjectInstances = {apple, pear, apple, plum};
  });
  // What a save restored: the pear was put elsewhere, the plum eaten.
  pear->transform()->SetParent(Node::Create("Table"));
  DestroyNow(plum->node());
  Frame::Step(2);
  EXPECT_EQ(basket->SpawnerComponent.GetRemainingSpawnCount(), 1);
  EXPECT_EQ(basket->SpawnerComponent.SpawnObjectInstances.First(), apple);
}

TEST_F(TapStates, ADispenserWithoutAContainerCountsTheRestoredWaitingThingAsTakingItsPlace) {
  const auto dispenser = Asleep("Dispenser");
  const Ref<Node> place = Node::Create("Place", dispenser);
  place->AddComponent<ComponentContainer>();
  const auto made = dispenser->AddComponent<Dispenser>([&](Dispenser& d) {
    d.DispenseTransform = place;
    d.NumberOfDispenseObjects = 3;
  });
  // Put in place while the dispenser still sleeps, so that it finds the cup there when it wakes.
  Thing("Cup", place);  // As a save restores it.
  dispenser->SetActive(true);
  Frame::Step(2);
  // A second child, or a count of 2, would mean that the dispenser had put out a thing of its own
  // beside the restored cup.
  EXPECT_EQ(place->ChildCount(), 1);
  EXPECT_EQ(made->NumberOfDispenseObjects, 3);

  const auto thrown = Thing("OldCup");
  // Sold out, but with the cup still waiting. The thing thrown back must then go into the count,
  // from 0 to 1, and not into the place.
  made->NumberOfDispenseObjects = 0;
  {
    // Without a capture, an error logged while restocking would fail the test. The braces end it
    // right after the call, so later errors count again.
    LogCapture log;  // The test's cup was never in the saves.
    made->Restock(thrown);
  }
  EXPECT_EQ(place->ChildCount(), 1) << "Nothing stacked on the waiting cup";
  EXPECT_EQ(made->NumberOfDispenseObjects, 1);
}

TEST_F(TapStates, AMoverWithoutASwitchKeepsItsLoadedStateAndShowsItMoved) {
  Ref<Node> lid;
  const auto box = Prop("Box", [&](EffectObject& made, Ref<Node> node) {
    lid = Node::Create("Lid", node);
    made.StatelessTappable.Enabled = true;
    made.Mover.Enabled = true;
    made.Mover.ObjectsToMove.Add({.ObjectTransform = lid, .MoveToLocalPosition = {2, 1}});
    made.Mover.HasMoved = true;  // As loaded.
  });
  Frame::Step();
  EXPECT_TRUE(box->Mover.HasMoved);
  // There after a single frame: a loaded state is shown at once and not played as a move.
  EXPECT_EQ(XY(lid->LocalPosition()), Vec2(2, 1));
  // The lid counts as moved, so switching takes it back to where it stood before, and that move
  // takes time.
  box->Mover.SwitchState();
  Frame::StepSeconds(1.2f);
  EXPECT_EQ(XY(lid->LocalPosition()), Vec2(0, 0));
}

TEST_F(TapStates, AMoverOnASwitchFollowsItsState) {
  Ref<Node> door;
  const auto wardrobe = Prop("Wardrobe", [&](EffectObject& made, Ref<Node> node) {
    door = Node::Create("Door", node);
    made.Tappable.Enabled = true;
    made.Mover.Enabled = true;
    made.Mover.ObjectsToMove.Add({.ObjectTransform = door, .MoveToLocalPosition = {2, 0}});
    made.Mover.HasMoved = true;  // A save of an older state: the switch says otherwise.
  });
  Frame::Step();
  // The switch wakes turned off, and its state wins over the loaded `HasMoved`, so the door stays
  // at its starting place.
  EXPECT_FALSE(wardrobe->Mover.HasMoved);
  EXPECT_EQ(XY(door->LocalPosition()), Vec2(0, 0));
}

// Two ice cubes glitter while they touch, and stop when they part; a trigger of another kind does not count.
TEST_F(TapStates, TriggersOfAKindPlayTheirParticlesWhileTheyTouch) {
  auto trigger = [](const std::string& name, ObjectTrigger::IDEnum kind, float x) {
    const Ref<Node> node = Asleep(name);
    CSTransform::SetX(node, x);
    const Ref<CollisionArea> area = AreaOn(node, {-0.5f, 0}, {1, 1});
    const Ref<ParticleSystem> particles =
        Node::Create("Frost", node)->AddComponent<ParticleSystem>([](ParticleSystem& made) {
          // Otherwise the particles would play from the moment the node wakes, and would tell
          // nothing of the trigger.
          made.PlayOnActivate = false;
        });
    const Ref<ObjectTrigger> made = node->AddComponent<ObjectTrigger>([&](ObjectTrigger& t) {
      t.ID = kind;
      t.TriggerArea = area;
      t.onTriggerParticles = particles;
    });
    node->SetActive(true);
    return made;
  };
  const Ref<ObjectTrigger> left = trigger("Left", ObjectTrigger::IDEnum::Ice, 0);
  const Ref<ObjectTrigger> right = trigger("Right", ObjectTrigger::IDEnum::Ice, 3);
  // Its box spans 0 to 1 and so overlaps the left cube's, from -0.5 to 0.5, all through the test;
  // the right cube at 3 touches neither yet.
  trigger("Board", ObjectTrigger::IDEnum::Ouija, 0.5f);
  Frame::Step(3);
  EXPECT_FALSE(left->onTriggerParticles->IsEmitting()) << "only a trigger of another kind touches it";
  // Now spans 0.1 to 1.1, which overlaps the left cube's box up to 0.5.
  CSTransform::SetX(right->node(), 0.6f);
  Frame::Step(3);
  EXPECT_TRUE(left->onTriggerParticles->IsEmitting());
  EXPECT_TRUE(right->onTriggerParticles->IsEmitting());
  CSTransform::SetX(right->node(), 3);
  Frame::Step(3);
  EXPECT_FALSE(left->onTriggerParticles->IsEmitting());
  EXPECT_FALSE(right->onTriggerParticles->IsEmitting());
}

// A radio's dial goes round its stations to a last step that is off: that step plays nothing, and says nothing of a
// sound that it lacks; each of the others plays its own.
TEST(StepTappables, ARadiosStepsPlayTheirStationsAndItsLastIsOff) {
  for (const char* radio : {"Templates/cafe_radio", "Templates/theatre_radio", "Templates/storage_pocket_radio"}) {
    const Ref<Node> root = Assets::Load<Node>(radio);
    ASSERT_TRUE(root) << radio;
    const List<PlaySoundLoop>& steps = root->GetComponent<Item>()->StepTappable.StepSoundLoop;
    // Stops here for an empty list, since the check after the loop reads its last step.
    ASSERT_FALSE(steps.Empty()) << radio;
    // Goes up to the last step but one: with four steps it checks 0, 1 and 2, and leaves 3 to the
    // check for silence.
    for (int step = 0; step + 1 < steps.Count(); ++step) {
      EXPECT_TRUE(steps[step].Enabled && steps[step].AudioClip) << radio << " step " << step;
    }
    EXPECT_FALSE(steps.Last().Enabled) << radio;
  }
}

}  // namespace
