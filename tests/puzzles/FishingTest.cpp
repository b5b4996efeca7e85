/*
 * Drives a fishing rod, a creel hauler and a boat with taps and touches, steps simulated time and
 * checks the states they pass through. The fixtures build their nodes asleep, fill in the fields
 * and wake them last, so the behaviours start fully wired. Rod and hauler share a fixed bite delay
 * and the trout template, and both run from Down through Bite to Up. The boat is moved by direct
 * calls with a touch, and its speed and position are read back after them.
 */
#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"
#include "placement/TouchInputParser.h"
#include "placement/VTouch.h"
#include "puzzles/CreelHaulerBehaviour.h"
#include "puzzles/FishingBoat.h"
#include "puzzles/FishingRodBehaviour.h"
#include "tests/puzzles/Yard.h"

namespace {

// Serves as both ends of biteDelayRange, which leaves no spread in the delay, so the tests can
// step time to just before or just after a bite.
constexpr float kBiteDelay = 2;

/// A rod whose throw and reel-in take half a second, whose lure table turns a worm into a trout, and a worm on it.
class Fishing : public Yard {
 protected:
  Fishing() {
    // The catch is made from this template. ScaleTransform refers to the child named Scale, and
    // the node name "Trout" is what Creel::Catches() counts by.
    trout = world.AddTemplate("Fishing/Trout", Data::FromJson(R"({
      "name": "Trout", "components": [
        {"class": "CollisionArea", "BoxTestRect": {"BlPos": [-0.3, 0], "Size": [0.6, 0.3]}},
        {"class": "Item", "ScaleComponent": {"ScaleTransform": "Scale"}, "VudizCollisionDetector": {"GroundCollisionBox": "."},
         "DepthSorting": {"SortingType": "Base", "SortArea": "."}}],
      "children": [{"name": "Scale"}]})"));
    const Ref<Node> node = Asleep("Rod");
    node->AddComponent<TouchInputParser>();
    hook = Node::Create("Hook", node);
    const Ref<MeshAnimator> animator = Node::Create("Line", node)->AddComponent<MeshAnimator>();
    // The rod's fields are filled in while its node is still asleep; SetActive(true) below wakes
    // it with the animator, hook and table already in place.
    rod = node->AddComponent<FishingRodBehaviour>([&](FishingRodBehaviour& made) {
      made.animator = animator;
      made.hook = hook;
      made.DownAnimation = Animation(0.5f);
      made.UpAnimation = Animation(0.5f);
      made.BiteAnimation = Animation(0.3f);
      made.biteDelayRange = {kBiteDelay, kBiteDelay};
      // The first reference of an entry is the lure's template, the second the template of what it
      // catches.
      made.fishingCombinations = {{KeloTemplateReference("worm"), KeloTemplateReference(trout)}};
    });
    node->SetActive(true);
    // Comes last because Bait() hangs the item on hook, which has to exist by then.
    worm = Bait("worm");
  }

  // The six frames all refer to the same mesh, so the animations made here differ in their
  // duration alone.
  static Ref<MeshAnimationAsset> Animation(float seconds) {
    const Ref<MeshAnimationAsset> animation = Assets::Create<MeshAnimationAsset>();
    for (int i = 0; i < 6; ++i) animation->frameReferences.Add(SVGMeshResource::Reference::Named("Test", "line"));
    animation->SetDuration(seconds);
    return animation;
  }

  // Hangs a new item on the hook and steps a frame, so the rod has had one update with the bait on
  // before a test goes on.
  Ref<Item> Bait(const std::string& kind) const {
    const Ref<Node> node = Asleep(kind, hook);
    const Ref<Item> item = ItemOn(node, AreaOn(node, {-0.1f, 0}, {0.2f, 0.2f}));
    // The kind doubles as the template id, which is what the rod's table is matched against. No
    // template of that name is added here; the bait is built by hand.
    item->MySaveState.TemplateGUID = kind;
    node->SetActive(true);
    Frame::Step();
    return item;
  }

  void Tap() const { rod->Tapped(); }
  bool Busy() const { return rod->GetComponent<TouchInputParser>()->TouchBusy; }

  std::string trout;
  Ref<Node> hook;
  Ref<FishingRodBehaviour> rod;
  Ref<Item> worm;
};

using State = FishingBehaviour::FishingState;

// The checks fall about 0.6, 2.6 and 3.2 seconds after the tap, and the bite has to come between
// the last two.
TEST_F(Fishing, AFishBitesALureAfterItsDelayAndIsReeledInWithTheBaitInsideIt) {
  Tap();
  EXPECT_TRUE(Busy()) << "it takes no taps until the bite";
  Frame::StepSeconds(0.6f);
  EXPECT_EQ(rod->state, State::Down);
  // That makes 2.6 seconds, more than the half-second throw and the two-second delay together, yet
  // the rod still counts as Down.
  Frame::StepSeconds(kBiteDelay);
  EXPECT_EQ(rod->state, State::Down) << "the line has landed, and the fish takes its time";
  Frame::StepSeconds(0.6f);
  ASSERT_EQ(rod->state, State::Bite);
  EXPECT_FALSE(Busy());
  // The search finds the fish and not the worm, because the worm now sits below the fish and is
  // inactive.
  const Ref<Item> fish = hook->GetComponentInChildren<Item>();
  ASSERT_TRUE(fish);
  EXPECT_EQ(fish->MySaveState.TemplateGUID, trout);
  // The bait is kept, switched off, as a child of the fish instead of being destroyed.
  EXPECT_EQ(worm->transform()->Parent(), fish->transform());
  EXPECT_FALSE(worm->node()->IsActiveSelf());

  Tap();
  EXPECT_EQ(rod->state, State::Up);
}

TEST_F(Fishing, TheFirstEntryOfTheTableForTheLureByItsExactTemplateGivesTheCatch) {
  // The first entry differs from the worm in its capital letter alone, so a match that ignored
  // case would give the boot. If the last match won, the catch would be the eel.
  rod->fishingCombinations = {{KeloTemplateReference("Worm"), KeloTemplateReference("Fishing/Boot")},
                              {KeloTemplateReference("worm"), KeloTemplateReference(trout)},
                              {KeloTemplateReference("worm"), KeloTemplateReference("Fishing/Eel")}};
  Tap();
  // Adds up to 3.2 seconds, the same moment at which the test above finds its bite.
  Frame::StepSeconds(kBiteDelay + 1.2f);
  ASSERT_EQ(rod->state, State::Bite);
  const Ref<Item> fish = hook->GetComponentInChildren<Item>();
  ASSERT_TRUE(fish);
  EXPECT_EQ(fish->MySaveState.TemplateGUID, trout);
}

TEST_F(Fishing, BaitThatIsNoLureOfTheTableNeverBitesAndATapReelsItIn) {
  // The worm has to be gone before the boot is hung, or the hook would still hold a lure from the
  // table.
  DestroyNow(worm->node());
  Bait("boot");
  Tap();
  EXPECT_FALSE(Busy());
  // Four seconds, well past the 3.2 in which a worm gets its bite.
  Frame::StepSeconds(kBiteDelay + 2);
  EXPECT_EQ(rod->state, State::Down);
  Tap();
  EXPECT_EQ(rod->state, State::Up);
}

TEST_F(Fishing, ALureTakenOffOrDestroyedBeforeTheBiteLeavesNothingToBiteAndFreesTheRod) {
  // Both rounds use the same rod and worm. Taking the worm off comes first, since a destroyed one
  // could not be hung again for a second round.
  for (bool destroy : {false, true}) {
    Tap();
    // The throw is over but the bite is still to come, so the rod is waiting and busy when the
    // lure disappears.
    Frame::StepSeconds(0.6f);
    ASSERT_TRUE(Busy());
    if (destroy) {
      DestroyNow(worm->node());
    } else {
      worm->transform()->SetParent({});
    }
    Frame::Step();
    EXPECT_FALSE(rod->HasFishWaiting()) << destroy;
    EXPECT_FALSE(Busy()) << destroy;
    // Three more seconds outlast the whole delay, so a bite that was still pending would show up
    // here.
    Frame::StepSeconds(kBiteDelay + 1);
    EXPECT_EQ(rod->state, State::Down) << destroy;
    EXPECT_FALSE(hook->GetComponentInChildren<Item>()) << "nothing is caught";
    // Reels in the empty line and lets the half second of that pass, so that the next round's tap
    // throws again.
    Tap();
    Frame::StepSeconds(0.6f);
    if (!destroy) worm->transform()->SetParent(hook);  // Back on, for the next round.
  }
}

/// A creel hauler whose rope takes half a second to let the creel down, and whose spawner holds `catches` trout.
class Creel : public Fishing {
 protected:
  // Builds a hauler with its spawner, rope and button, wakes it and steps two frames. With catches
  // at 0 the spawner has nothing to give from the start.
  Ref<CreelHaulerBehaviour> MakeHauler(int catches) {
    const Ref<Node> node = Asleep("CreelHauler");
    node->AddComponent<TouchInputParser>();
    const Ref<Node> spawnerNode = Asleep("Creel", node);
    const Ref<Item> spawner = ItemOn(spawnerNode, AreaOn(spawnerNode, {-0.3f, 0}, {0.6f, 0.3f}), [&](Item& made) {
      made.SpawnerComponent.Enabled = true;
      made.SpawnerComponent.NumberOfObjects = catches;
      made.SpawnerComponent.SpawnObjectTemplateReferences = {KeloTemplateReference(trout)};
    });
    spawnerNode->SetActive(true);
    // Called while the hauler's fields are being filled in, so rope and button exist before its
    // node wakes.
    const auto animator = [&](const char* name) {
      const Ref<MeshAnimator> made = Node::Create(name, node)->AddComponent<MeshAnimator>();
      made->SetAnimation(Animation(0.5f));
      return made;
    };
    const Ref<CreelHaulerBehaviour> hauler = node->AddComponent<CreelHaulerBehaviour>([&](CreelHaulerBehaviour& made) {
      made.spawner = spawner;
      made.ropeAnimator = animator("Rope");
      made.buttonAnimator = animator("Button");
      made.biteDelayRange = {kBiteDelay, kBiteDelay};
    });
    node->SetActive(true);
    Frame::Step(2);
    return hauler;
  }

  // Counts by node name, which leaves out the worm on the rod and the spawner itself, although
  // both are items too.
  static int Catches() {
    int count = 0;
    for (Ref<Item> item : Scenes::FindAll<Item>()) count += item->NodeName() == "Trout";
    return count;
  }
};

TEST_F(Creel, ATapLetsTheCreelDownAndAfterItsDelayTheNextTapHaulsUpACatch) {
  const Ref<CreelHaulerBehaviour> hauler = MakeHauler(3);
  hauler->Tapped();
  EXPECT_EQ(hauler->state, State::Down);
  EXPECT_EQ(hauler->buttonAnimator->CurrentIndex(), CreelHaulerBehaviour::kButtonPressed);
  EXPECT_TRUE(hauler->GetComponent<TouchInputParser>()->TouchBusy);
  // The rope needs 0.5 seconds and the delay 2, so at 2 seconds nothing has bitten, and the 0.6
  // added below leads past 2.5.
  Frame::StepSeconds(kBiteDelay);
  EXPECT_EQ(hauler->state, State::Down) << "the rope's way down counts too";
  LogCapture log;  // The catch lands, which asks the remote configuration.
  Frame::StepSeconds(0.6f);
  ASSERT_EQ(hauler->state, State::Bite);
  EXPECT_FALSE(hauler->GetComponent<TouchInputParser>()->TouchBusy);
  EXPECT_EQ(Catches(), 1);
  hauler->Tapped();
  EXPECT_EQ(hauler->state, State::Up);
}

TEST_F(Creel, WithNothingLeftToCatchItsButtonShowsEmptyAndTapsDoNothing) {
  const Ref<CreelHaulerBehaviour> hauler = MakeHauler(0);
  EXPECT_EQ(hauler->buttonAnimator->CurrentIndex(), CreelHaulerBehaviour::kButtonEmpty);
  hauler->Tapped();
  // Three seconds would be enough for a full descent and bite, had the tap started one.
  Frame::StepSeconds(kBiteDelay + 1);
  EXPECT_EQ(hauler->state, State::None);
  EXPECT_EQ(Catches(), 0);
}

/// A boat on the water, free to sail from x -5 to 5.
class Boat : public Yard {
 protected:
  Boat() {
    const Ref<Node> node = Asleep("Boat");
    node->AddComponent<TouchInputParser>();
    boat = ItemOn<FishingBoat>(node, AreaOn(node, {-1, 0}, {2, 0.3f}), [](FishingBoat& made) {
      made.minX = -5;
      made.maxX = 5;
    });
    node->SetActive(true);
    Frame::Step();
  }

  /// A finger over that x on the water.
  static VTouch At(float x) {
    VTouch touch;
    // Projects a world point on the water line to the screen, so a test can name the finger's
    // place by its world x; the depth is then cleared.
    touch.Position = Camera::Main()->WorldToScreen({x, FishingBoat::kWaterY, 0});
    touch.Position.z = 0;
    return touch;
  }

  float X() const { return boat->transform()->Position().x; }

  Ref<FishingBoat> boat;
};

TEST_F(Boat, ItGathersSpeedAsItIsHeldAndLosesItOnTurningAndOnBeingLetGo) {
  EXPECT_NEAR(boat->transform()->Position().y, FishingBoat::kWaterY, 0.01f) << "it bobs on the water line";
  for (int step = 1; step <= 3; ++step) {
    boat->MoveBoat(At(4));
    // Speed grows by a tenth of the frame time with each call: with a frame of 0.02 seconds it
    // would read 0.002, 0.004 and 0.006. No frame is stepped between the calls.
    EXPECT_NEAR(boat->Speed(), step * Time::Delta() / 10, 1e-6f) << step;
  }
  EXPECT_GT(X(), 0) << "it sails towards the finger";
  // The call that reverses the direction drops the speed to zero, and the next one in the new
  // direction starts gathering it again.
  boat->MoveBoat(At(-4));
  EXPECT_EQ(boat->Speed(), 0) << "turned about";
  boat->MoveBoat(At(-4));
  EXPECT_GT(boat->Speed(), 0);
  boat->OnRelease(At(-4), true);
  EXPECT_EQ(boat->Speed(), 0);
}

TEST_F(Boat, DraggedBeyondItsRangeItIsPutBackAtTheNearerEnd) {
  for (const float beyond : {7.f, -6.f}) {
    // Places the boat outside its range directly, since sailing there would be stopped at the end:
    // 7 must come back to 5, and -6 to -5.
    CSTransform::SetX(boat->transform(), beyond);
    boat->MoveBoat(At(beyond));
    EXPECT_FLOAT_EQ(X(), beyond > 0 ? 5 : -5) << beyond;
  }
}

}  // namespace
