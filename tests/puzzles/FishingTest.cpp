#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"
#include "placement/TouchInputParser.h"
#include "placement/VTouch.h"
#include "puzzles/FishingRodBehaviour.h"
#include "tests/puzzles/Yard.h"

namespace {

constexpr float kBiteDelay = 2;

/// A rod whose throw and reel-in take half a second, whose lure table turns a worm into a trout, and a worm on it.
class Fishing : public Yard {
 protected:
  Fishing() {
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
    rod = node->AddComponent<FishingRodBehaviour>([&](FishingRodBehaviour& made) {
      made.animator = animator;
      made.hook = hook;
      made.DownAnimation = Animation(0.5f);
      made.UpAnimation = Animation(0.5f);
      made.BiteAnimation = Animation(0.3f);
      made.biteDelayRange = {kBiteDelay, kBiteDelay};
      made.fishingCombinations = {{KeloTemplateReference("worm"), KeloTemplateReference(trout)}};
    });
    node->SetActive(true);
    worm = Bait("worm");
  }

  static Ref<MeshAnimationAsset> Animation(float seconds) {
    const Ref<MeshAnimationAsset> animation = Assets::Create<MeshAnimationAsset>();
    for (int i = 0; i < 6; ++i) animation->frameReferences.Add(SVGMeshResource::Reference::Named("Test", "line"));
    animation->SetDuration(seconds);
    return animation;
  }

  Ref<Item> Bait(const std::string& kind) const {
    const Ref<Node> node = Asleep(kind, hook);
    const Ref<Item> item = ItemOn(node, AreaOn(node, {-0.1f, 0}, {0.2f, 0.2f}));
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

TEST_F(Fishing, AFishBitesALureAfterItsDelayAndIsReeledInWithTheBaitInsideIt) {
  Tap();
  EXPECT_TRUE(Busy()) << "it takes no taps until the bite";
  Frame::StepSeconds(0.6f);
  EXPECT_EQ(rod->state, State::Down);
  Frame::StepSeconds(kBiteDelay);
  EXPECT_EQ(rod->state, State::Down) << "the line has landed, and the fish takes its time";
  Frame::StepSeconds(0.6f);
  ASSERT_EQ(rod->state, State::Bite);
  EXPECT_FALSE(Busy());
  const Ref<Item> fish = hook->GetComponentInChildren<Item>();
  ASSERT_TRUE(fish);
  EXPECT_EQ(fish->MySaveState.TemplateGUID, trout);
  EXPECT_EQ(worm->transform()->Parent(), fish->transform());
  EXPECT_FALSE(worm->node()->IsActiveSelf());

  Tap();
  EXPECT_EQ(rod->state, State::Up);
}

TEST_F(Fishing, BaitThatIsNoLureOfTheTableNeverBitesAndATapReelsItIn) {
  DestroyNow(worm->node());
  Bait("boot");
  Tap();
  EXPECT_FALSE(Busy());
  Frame::StepSeconds(kBiteDelay + 2);
  EXPECT_EQ(rod->state, State::Down);
  Tap();
  EXPECT_EQ(rod->state, State::Up);
}

TEST_F(Fishing, ALureTakenOffOrDestroyedBeforeTheBiteLeavesNothingToBiteAndFreesTheRod) {
  for (bool destroy : {false, true}) {
    Tap();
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
    Frame::StepSeconds(kBiteDelay + 1);
    EXPECT_EQ(rod->state, State::Down) << destroy;
    EXPECT_FALSE(hook->GetComponentInChildren<Item>()) << "nothing is caught";
    Tap();
    Frame::StepSeconds(0.6f);
    if (!destroy) worm->transform()->SetParent(hook);  // Back on, for the next round.
  }
}

}  // namespace
