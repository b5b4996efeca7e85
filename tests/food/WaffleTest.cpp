/*
 * Tests that a waffle maker switched off in the middle of baking returns to rest and can be tapped
 * again. Maker assembles the item, its tray, two animators and the touch blocker, and the test
 * taps, hides, shows and taps once more.
 */
#include "behaviours/ShakeBehaviour.h"
#include "engine/physics/Collider.h"
#include "food/WaffleMaker.h"
#include "objects/Container.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/food/Kitchen.h"

namespace {

/// A waffle maker with a stock of `waffles`, whose lid and batter play an animation of three frames.
Ref<WaffleMaker> Maker(int waffles) {
  const Ref<Item> item = Kitchen::Thing("WaffleMaker", {0, 0}, [&](Item& maker, Ref<Node> node) {
    maker.StatelessTappable.Enabled = true;
    maker.SpawnerComponent.Enabled = true;
    maker.SpawnerComponent.NumberOfObjects = waffles;
    maker.SpawnerComponent.SpawnTransform = Node::Create("Spawn", node);
  });
  const Ref<Node> node = item->node();
  // The node sleeps while the maker is added and wired, and wakes only once every field is set.
  node->SetActive(false);
  const Ref<MeshAnimationAsset> frames = MakeSquaresAnimation(3);
  const Ref<Node> inside = Node::Create("Inside", node);
  inside->AddComponent<BoxCollider>();
  const Ref<CollisionArea> opening = inside->AddComponent<CollisionArea>();
  const Ref<Container> tray = inside->AddComponent<Container>([&](Container& made) {
    made.Owner = item;
    made.ContainerArea = opening;
  });
  const Ref<WaffleMaker> maker = node->AddComponent<WaffleMaker>([&](WaffleMaker& made) {
    made.waffleContainer = tray;
    made.batterAnimator = AddAnimator(Node::Create("Batter", node), frames);
    made.batterAnimation = frames;
    made.lidAnimator = AddAnimator(Node::Create("Lid", node), frames);
    made.lidAnimation = frames;
    made.touchBlocker = Node::Create("Blocker", node);
    made.bakeTime = 1;
  });
  node->SetActive(true);
  Frame::Step();
  return maker;
}

}  // namespace

TEST_F(Kitchen, AWaffleMakerHiddenWhileItBakesTakesTapsAgainWhenShown) {
  FreshScene scene;
  Furnish();
  const Ref<WaffleMaker> maker = Maker(3);
  Ref<Item> item = maker->GetComponent<Item>();
  item->StatelessTappable.OnTapped.Raise();
  // A tenth of a second is well within the bake time of 1, so the maker is still busy when it is
  // hidden.
  Frame::StepSeconds(0.1f);
  ASSERT_TRUE(maker->IsPlaying());
  // Puts the lid on the last of its frames, 0 to 2, so that finding it at 0 later proves a reset.
  maker->lidAnimator->Jump(2);

  // No frame runs between hiding, showing and the checks, so the reset has to happen within these
  // two calls.
  maker->node()->SetActive(false);
  maker->node()->SetActive(true);
  EXPECT_FALSE(maker->IsPlaying());
  EXPECT_FALSE(maker->touchBlocker->IsActiveInHierarchy());
  EXPECT_EQ(maker->lidAnimator->CurrentFrame, 0);
  EXPECT_EQ(maker->batterAnimator->CurrentFrame, 0);

  item->StatelessTappable.OnTapped.Raise();
  EXPECT_TRUE(maker->IsPlaying());
  EXPECT_TRUE(maker->touchBlocker->IsActiveInHierarchy());
}
