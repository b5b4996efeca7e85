/*
 * Sows, waters and harvests a crop in a planting hole, and checks its stages, produce, locking and
 * saving. The fixture registers one kind of crop in a CropCache, MakeHole() returns a hole already
 * awake, Sow() attaches a seed to its soil, and Water() adds liquid. The LiquidHolder's Unfillable
 * flag tells whether a watering would count, so many tests read it. Stages run from -1, with
 * nothing growing, to 3, when the crop is ripe. The harvest tests start from a ripe hole and drive
 * a harvester by raising touch events on its parser.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "food/Liquid.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"
#include "placement/VTouch.h"
#include "puzzles/CropCache.h"
#include "puzzles/CropCollector.h"
#include "puzzles/CropGrower.h"
#include "tests/puzzles/Yard.h"

namespace {

// The stages are numbered 0 to 3, and stage s comes to rest on frame 2 * (s + 1) - 1, that is on
// 1, 3, 5 and 7.
constexpr int kFramesPerStep = 2, kFrames = 8;  // Four stages.

/// A planting hole with two produce spots, and the one kind of crop that grows in it.
class Crops : public Yard {
 protected:
  Crops() {
    Crop crop;
    crop.FramesPerStep = kFramesPerStep;
    crop.Animation = Assets::Create<MeshAnimationAsset>();
    // At 30 frames a second a step of two frames lasts about 0.07 s, well within the second that
    // Water() waits by default.
    crop.Animation->FPS = 30;
    for (int i = 0; i < kFrames; ++i) {
      crop.Animation->frameReferences.Add(SVGMeshResource::Reference::Named("Test", fmt::format("plant#{}", i)));
    }
    // Ripening creates its produce from this template, and Produce() finds it again by its Item
    // component.
    crop.ProduceTemplateReference = KeloTemplateReference(world.AddTemplate("Crops/Berry", Data::FromJson(R"({
      "name": "Berry", "components": [
        {"class": "CollisionArea", "BoxTestRect": {"BlPos": [-0.2, 0], "Size": [0.4, 0.4]}},
        {"class": "Item", "ScaleComponent": {"ScaleTransform": "Scale"},
         "VudizCollisionDetector": {"GroundCollisionBox": "."}, "DepthSorting": {"SortingType": "Base", "SortArea": "."}}],
      "children": [{"name": "Scale", "children": [{"name": "Mesh", "components": [{"class": "MeshRenderer"}]}]}]})")));
    // This crop uses two spots, while MakeHole() gives the hole three, so one of them has to stay
    // unused.
    crop.ProduceTransforms = {{{-0.3f, 1}, 10}, {{0.3f, 1}, -10}};
    Make<CropCache>("Crops")->AllCrops = {crop};
  }

  /// Open, unless `configure` says otherwise.
  static Ref<CropGrower> MakeHole(const std::function<void(CropGrower&)>& configure = {}) {
    // A hole is a part of the field that it lies in.
    const Ref<Node> field = Asleep("Field");
    const Ref<CollisionArea> ground = AreaOn(field, {-2, 0}, {4, 1});
    // The field's container owns the soil and the spots. It sorts as Base, and the hole within it
    // as Internal.
    const Ref<ComponentContainer> base = field->AddComponent<ComponentContainer>([&](ComponentContainer& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = ground;
    });
    const Ref<Node> root = Node::Create("Hole", field);
    const Ref<CollisionArea> mouth = AreaOn(root, {-0.5f, 0}, {1, 1});
    // Containers hold what they get on a box.
    const auto holder = [&](const std::string& name, bool open) {
      const Ref<Node> node = Node::Create(name, root);
      node->AddComponent<BoxCollider>([](BoxCollider& box) { box.Size = {1, 0.2f}; });
      // Only the soil has an area to let things go over. The spots have none, as the crop itself
      // fills them.
      const Ref<CollisionArea> opening = open ? AreaOn(node, {-0.5f, 0}, {1, 0.5f}) : nullptr;
      return node->AddComponent<Container>([&](Container& container) {
        container.Owner = base;
        container.ContainerArea = opening;
      });
    };
    const Ref<Container> soil = holder("Soil", true);
    const Ref<MeshAnimator> plant = Node::Create("Plant", root)->AddComponent<MeshAnimator>();
    List<Ref<ComponentContainer>> spots;
    for (int i = 0; i < 3; ++i) spots.Add(holder(fmt::format("Spot{}", i), false));
    const Ref<CropGrower> hole = root->AddComponent<CropGrower>([&](CropGrower& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Internal;
      made.Tappable.Enabled = true;
      made.Tappable.State = TappableObject::StateEnum::On;
      made.LiquidHolder.Enabled = true;
      // An empty hole takes no water; sowing a seed is what clears this flag.
      made.LiquidHolder.Unfillable = true;
      made.LiquidHolder.MouthDetectionArea = mouth;
      made.GrowContainer = soil;
      made.CropAnimator = plant;
      made.ProduceTransforms = spots;
      // Runs last, so that a test's settings override the ones above.
      if (configure) configure(made);
    });
    field->SetActive(true);
    Frame::Step();
    return hole;
  }

  /// `fromSave`: the seed is put back by a load, as it lay when the game was left.
  static Ref<Item> Sow(Ref<CropGrower> hole, bool fertilizer = false, bool fromSave = false) {
    const Ref<Node> node = Asleep(fertilizer ? "Fertilizer" : "Seed");
    const Ref<CollisionArea> area = AreaOn(node, {-0.2f, 0}, {0.4f, 0.4f});
    const Ref<Item> seed = ItemOn(node, area, [&](Item& item) {
      item.Seed.Enabled = true;
      item.Seed.IsFertilizer = fertilizer;
    });
    node->SetActive(true);
    Frame::Step();
    LogCapture log;  // An item that lands in a container asks the remote configuration, which a test has none of.
    // Has to be set before the seed is attached, since the hole reacts to the attaching and treats
    // a loaded seed differently from one sown in play.
    if (fromSave) seed->LoadedThis = ComponentContainer::LoadType::LOADING;
    seed->DepthSorting.AttachToParentDepthSorter(hole->GrowContainer->transform());
    Frame::Step();
    return seed;
  }

  /// A seed or a fertilizer held just above the hole, ready to be let go over it.
  static Ref<Item> HeldOver(const char* name, bool fertilizer) {
    const Ref<Node> node = Asleep(name);
    // At this height the item's area spans y = 0.1 to 0.5 and the soil's 0 to 0.5, so they overlap
    // and a release finds the hole.
    node->SetPosition({0, 0.1f, 0});
    const Ref<CollisionArea> area = AreaOn(node, {-0.2f, 0}, {0.4f, 0.4f});
    const Ref<Item> item = ItemOn(node, area, [&](Item& made) {
      made.Attachable.AttachToContainer = true;
      made.Attachable.AttachDetectionArea = area;
      made.Seed.Enabled = !fertilizer;
      made.Seed.IsFertilizer = fertilizer;
    });
    node->SetActive(true);
    Frame::Step();
    return item;
  }

  /// Waters it, and lets a step run to its end.
  static void Water(Ref<CropGrower> hole, float seconds = 1) {
    Liquid water;
    water.ClearAmount = 1;
    // Goes straight to the holder without asking whether it can be filled, so a test can also try
    // to water a hole that refuses. With `seconds` at 0 the growth step is left under way.
    hole->LiquidHolder.AddLiquid(water);
    Frame::StepSeconds(seconds);
  }

  static int FrameOf(Ref<CropGrower> hole) { return hole->CropAnimator->CurrentFrame; }
  static int Produce(Ref<CropGrower> hole) {
    int count = 0;
    for (Ref<ComponentContainer> spot : hole->ProduceTransforms) count += spot->GetComponentsInChildren<Item>().Count();
    return count;
  }
};

TEST_F(Crops, EachWateringGrowsOneStageAndTheHoleClosesAndLocks) {
  const Ref<CropGrower> hole = MakeHole();
  Sow(hole);
  ASSERT_FALSE(hole->LiquidHolder.Unfillable);
  for (int stage = 0; stage < 3; ++stage) {
    Water(hole);
    // The first watering takes the stage from -1 to 0 and leaves the plant on frame 1; the next
    // two leave it on frames 3 and 5.
    EXPECT_EQ(hole->CurrentGrowthStage, stage);
    EXPECT_EQ(FrameOf(hole), kFramesPerStep * (stage + 1) - 1);
  }
  EXPECT_FALSE(hole->Tappable.IsOn());
  // Being off is the closed state, while MyEnabled going false is the lock on it.
  EXPECT_FALSE(hole->Tappable.MyEnabled);
  // Stage 2 is one short of the last, so there is no produce yet.
  EXPECT_FALSE(hole->IsFullyGrown());
  EXPECT_EQ(Produce(hole), 0);
}

TEST_F(Crops, ASeedLetGoOverTheOpenHoleGoesIn) {
  const Ref<CropGrower> hole = MakeHole();
  const Ref<Item> seed = HeldOver("Seed", false);
  LogCapture log;
  EXPECT_TRUE(seed->MiddleOnRelease(VTouch()));
  // The release has already reported success; this gives the seed time to arrive in the soil.
  Frame::StepSeconds(1);
  EXPECT_EQ(seed->transform()->Parent(), hole->GrowContainer->transform());
  EXPECT_FALSE(hole->LiquidHolder.Unfillable);
}

TEST_F(Crops, ASeedThatALoadPutsBackShowsOnlyInAnOpenHole) {
  for (const bool open : {true, false}) {
    const Ref<CropGrower> hole = MakeHole([&](CropGrower& made) {
      made.Tappable.State = open ? TappableObject::StateEnum::On : TappableObject::StateEnum::Off;
    });
    const Ref<Item> seed = Sow(hole, false, /*fromSave=*/true);
    EXPECT_EQ(seed->node()->IsActiveSelf(), open) << (open ? "open" : "closed");
    // Open or closed, the hole can be watered. Only the sight of the seed depends on the opening.
    EXPECT_FALSE(hole->LiquidHolder.Unfillable);
  }
}

TEST_F(Crops, AWateringWhileAStepRunsIsRefused) {
  const Ref<CropGrower> hole = MakeHole();
  Sow(hole);
  Water(hole, 0);
  EXPECT_TRUE(hole->LiquidHolder.Unfillable);
  // The first step is still running, so this watering is lost. Its second of waiting lets that
  // step finish, which leaves the stage at 0 instead of 1 and the hole ready for water again.
  Water(hole);
  EXPECT_EQ(hole->CurrentGrowthStage, 0);
  EXPECT_FALSE(hole->LiquidHolder.Unfillable);
}

TEST_F(Crops, AfterFertilizerOneWateringRipensItAndThePickedProduceEmptiesTheHole) {
  const Ref<CropGrower> hole = MakeHole();
  const Ref<Item> seed = Sow(hole);
  // Stands in for dropping fertilizer in. The one watering below then carries the crop from -1
  // through to its last stage.
  hole->hasBeenFertilized = true;
  LogCapture log;  // The produce lands in its spots, which ask the remote configuration.
  Water(hole);
  // 8 / 2 - 1 = 3, the last stage.
  EXPECT_EQ(hole->CurrentGrowthStage, kFrames / kFramesPerStep - 1);
  EXPECT_TRUE(hole->IsFullyGrown());
  ASSERT_EQ(Produce(hole), 2);  // The third spot is not this crop's.
  EXPECT_FALSE(hole->ProduceTransforms[2]->node()->IsActiveSelf());
  // The seed is used up, and a Ref to a destroyed object tests false.
  EXPECT_FALSE(seed);
  EXPECT_TRUE(hole->LiquidHolder.Unfillable);

  // The hole keeps its crop until the last produce has gone: the index is still 0 before each of
  // the two picks and turns -1 only after the second.
  for (int spot : {1, 0}) {
    EXPECT_EQ(hole->CropCacheIndex, 0);
    hole->ProduceTransforms[spot]->GetComponentInChildren<Item>()->DepthSorting.DetachFromParentDepthSorter();
    Frame::Step();
  }
  EXPECT_EQ(hole->CropCacheIndex, -1);
  EXPECT_EQ(hole->CurrentGrowthStage, -1);
  EXPECT_TRUE(hole->Tappable.MyEnabled);
  EXPECT_FALSE(hole->CropAnimator->node()->IsActiveSelf());
  EXPECT_TRUE(hole->CanBeSeeded());
}

TEST_F(Crops, ASaveDuringAStepStoresTheStageBeforeItAndThePlayGoesOnGrowingToTheNext) {
  const Ref<CropGrower> hole = MakeHole();
  Sow(hole);
  Water(hole);
  Water(hole, 0);
  // The stage counts up as soon as a step begins, before the plant has reached the frame for it.
  ASSERT_EQ(hole->CurrentGrowthStage, 1);
  const int frame = FrameOf(hole);
  // The two events are raised in the order of a save. In between, the hole presents itself as
  // resting at the last stage it finished, so that a load does not find a step half done; the
  // second event puts the running step's values back.
  VimoSerialization::GoingToSaveVudiz.Raise(true);
  EXPECT_EQ(hole->CurrentGrowthStage, 0);  // What the save stores.
  EXPECT_FALSE(hole->LiquidHolder.Unfillable);
  VimoSerialization::SavedVudizRecords.Raise(true);
  EXPECT_EQ(hole->CurrentGrowthStage, 1);
  EXPECT_TRUE(hole->LiquidHolder.Unfillable);
  EXPECT_EQ(FrameOf(hole), frame);  // The step was not stopped: nothing shows the save.
  Frame::StepSeconds(1);
  EXPECT_EQ(FrameOf(hole), kFramesPerStep * 2 - 1);
  EXPECT_EQ(hole->CurrentGrowthStage, 1);
}

TEST_F(Crops, TakingTheSeedOutBeforeWateringLeavesTheHoleUnwaterable) {
  const Ref<CropGrower> hole = MakeHole();
  const Ref<Item> seed = Sow(hole);
  seed->DepthSorting.DetachFromParentDepthSorter();
  Frame::Step();
  EXPECT_TRUE(hole->LiquidHolder.Unfillable);
  // The holder is given water all the same, but with nothing planted no stage begins.
  Water(hole);
  EXPECT_EQ(hole->CurrentGrowthStage, -1);
}

TEST_F(Crops, AHoleSetUpAtAStageStandsThereQuietlyAndLocked) {
  // Index and stage are set before the hole wakes, without a seed or a watering. It has to go
  // straight to the stage's last frame, 3 * 2 - 1 = 5, with no sound of growing.
  const Ref<CropGrower> hole = MakeHole([](CropGrower& made) {
    made.CropCacheIndex = 0;
    made.CurrentGrowthStage = 2;
  });
  Frame::Step(2);
  EXPECT_EQ(FrameOf(hole), 3 * kFramesPerStep - 1);
  EXPECT_EQ(hole->CurrentGrowthStage, 2);
  EXPECT_FALSE(hole->Tappable.MyEnabled);
  EXPECT_EQ(sounds->Heard(), "");
}

TEST_F(Crops, ASecondCacheGivesWayToTheFirst) {
  const Ref<CropCache> first = CropCache::Instance();
  // The fixture has already made a cache, so this one is gone a frame later and its Ref tests
  // false.
  const Ref<CropCache> second = Make<CropCache>("More crops");
  Frame::Step();
  EXPECT_EQ(CropCache::Instance(), first);
  EXPECT_FALSE(second);
}

}  // namespace

TEST_F(Crops, AGrowingCropBackFromASaveStillTakesFertilizerLetGoOverIt) {
  const Ref<CropGrower> hole = MakeHole();
  Sow(hole);
  Water(hole);  // It closes the hole.
  ASSERT_EQ(hole->CurrentGrowthStage, 0);
  // As a load finds it: closed, at its first stage.
  hole->BindRecord(hole->ConstructSerializableObject());
  // The record is filled in by hand and applied with PostLoadAll(), which takes the place of
  // writing and reading a save.
  auto& record = static_cast<CropGrower::SerializableCropGrower&>(*hole->MySICC());
  record.serializableTappableObject.TappableState = TappableObject::StateEnum::Off;
  record.cropCacheIndex = 0;
  record.currentGrowthStage = 0;
  record.framesPerStage = kFramesPerStep;
  // One entry for each of the hole's three spots, none of them picked.
  record.producePlucked = {false, false, false};
  record.PostLoadAll();
  // The hole is closed, yet its soil must stay enabled to receive the fertilizer let go below.
  EXPECT_TRUE(hole->GrowContainer->IsEnabled());
  hole->GrowContainer->CanBeFertilized = true;

  const Ref<Item> fertilizer = HeldOver("Fertilizer", true);
  LogCapture log;
  EXPECT_TRUE(fertilizer->MiddleOnRelease(VTouch()));
  Frame::StepSeconds(1);
  EXPECT_TRUE(hole->hasBeenFertilized);
  // The crop stands at stage 0, and this one watering takes it past stages 1 and 2 to ripeness.
  Water(hole);
  EXPECT_TRUE(hole->IsFullyGrown());
}

namespace {

/// A harvester held over a ripe hole: its area covers the hole's produce, and it marks one crop at a time.
class Harvest : public Crops {
 protected:
  // Ripens the crop first, with fertilizer and a single watering, and only then builds the
  // harvester over it. The harvester is wired up asleep and woken at the end.
  Harvest() {
    hole = MakeHole();
    Sow(hole);
    hole->hasBeenFertilized = true;
    LogCapture log;
    Water(hole);
    const Ref<Node> node = Asleep("Harvester");
    touches = node->AddComponent<TouchInputParser>();
    const Ref<Node> binNode = Node::Create("Bin", node);
    binNode->AddComponent<BoxCollider>([](BoxCollider& box) { box.Size = {1, 0.2f}; });
    const Ref<ComponentContainer> base = node->AddComponent<ComponentContainer>([&](ComponentContainer& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = AreaOn(node, {-1, -5}, {2, 0.5f});
    });
    bin = binNode->AddComponent<Container>([&](Container& made) { made.Owner = base; });
    const Ref<Node> marker = Node::Create("Marker", node);
    const Ref<Node> areaNode = Node::Create("Reach", node);
    collector = node->AddComponent<CropCollector>([&](CropCollector& made) {
      made.ownerTouchParser = touches;
      // The reach spans x = -1 to 1 and y = 0.5 to 1.5. The produce spots lie at (-0.3, 1) and
      // (0.3, 1), inside it.
      made.CollectArea = AreaOn(areaNode, {-1, 0.5f}, {2, 1});
      made.CollectContainer = bin;
      made.PreCollectParticles = {marker->AddComponent<ParticleSystem>([](ParticleSystem& made) {
        // A looping emitter does not end by itself, so when it stops playing, something has
        // stopped it.
        made.Looping = true;
        made.RateOverTime = 10;
      })};
    });
    marker->SetActive(false);  // Put away until a crop is marked.
    node->SetActive(true);
    Frame::Step();
  }

  /// Holds the tractor still for that long, and lets go unless told not to.
  void Hold(float seconds, bool release = true) const {
    // A held touch reports itself every frame, so OnHold is raised once for each frame stepped
    // until `seconds` have passed.
    for (float held = 0; held < seconds; held += Time::Delta()) {
      touches->OnHold.Raise(VTouch(), true);
      Frame::Step();
    }
    // Without a release the harvester keeps its mark, and the test has to raise OnRelease itself.
    if (release) touches->OnRelease.Raise(VTouch(), true);
    Frame::Step();
  }

  Ref<CropGrower> hole;
  Ref<TouchInputParser> touches;
  Ref<Container> bin;
  Ref<CropCollector> collector;
};

TEST_F(Harvest, HeldOverARipeCropForItsCollectTimeItTakesTheProduceAndTheHoleEmpties) {
  ASSERT_TRUE(hole->IsFullyGrown());
  LogCapture log;  // The produce lands in the bin, which asks the remote configuration.
  Hold(0.8f);
  // Half a second without a touch gives a collection that ignored the release time to show itself.
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(Produce(hole), 2) << "let go too soon, it takes nothing";
  EXPECT_EQ(bin->transform()->GetComponentsInChildren<Item>().Count(), 0);
  // A hold of 0.8 s was too short, while 1.3 s in one go is enough.
  Hold(1.3f);
  EXPECT_EQ(Produce(hole), 0);
  EXPECT_EQ(bin->transform()->GetComponentsInChildren<Item>().Count(), 2);
  EXPECT_EQ(hole->CurrentGrowthStage, -1);
  EXPECT_TRUE(hole->CanBeSeeded());
}

TEST_F(Harvest, AFullBinTakesNothingHoweverLongItIsHeld) {
  // A limit of zero makes the bin full without putting anything in it.
  bin->MaxContainedCount = 0;
  LogCapture log;
  // Longer than the 1.3 s that is enough when the bin has room.
  Hold(2);
  EXPECT_EQ(Produce(hole), 2);
  EXPECT_TRUE(hole->IsFullyGrown());
}

TEST_F(Harvest, ItsMarkingEffectFollowsTheCropAndGoesWhenItIsLetGo) {
  const Ref<ParticleSystem> marker = collector->PreCollectParticles[0];
  Hold(0.3f, /*release=*/false);
  EXPECT_TRUE(marker->IsPlaying());
  // Only x and y are compared, so the marker is free to lie at another depth than the hole.
  EXPECT_EQ(XY(marker->transform()->Position()), XY(hole->transform()->Position()));
  touches->OnRelease.Raise(VTouch(), true);
  // Three frames are enough for the emitter to stop, but too few for its last particles to die, so
  // the node has to stay active for now.
  Frame::Step(3);
  EXPECT_FALSE(marker->IsPlaying());
  EXPECT_TRUE(marker->node()->IsActiveSelf()) << "its last sparks fade out";
  Frame::StepSeconds(1.2f);
  EXPECT_FALSE(marker->node()->IsActiveSelf()) << "with nothing left alive, it is put away";
}

}  // namespace
