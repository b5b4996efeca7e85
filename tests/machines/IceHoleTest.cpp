/*
 * Drops things of several widths into a hole in the ice and listens for the splash, then checks
 * how deep a thing sinks. The constructor builds the lake, its water and the hole, and DropIn
 * makes a thing above them and attaches it to the hole, which starts the fall. The sound requests
 * recorded by the fixture tell when the splash came, and how loud and how high it was.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "machines/IceHole.h"
#include "tests/puzzles/Yard.h"

namespace {

/// A hole in the ice, three units wide, whose water stands at y 0; it splashes with a plop.
class IceHoleTest : public Yard {
 protected:
  IceHoleTest() {
    const Ref<Node> node = Asleep("Lake");
    const Ref<ComponentContainer> lake = node->AddComponent<ComponentContainer>([&](ComponentContainer& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = AreaOn(node, {-5, -2}, {10, 0.5f});
    });
    const Ref<Node> water = Node::Create("Water", node);
    water->AddComponent<BoxCollider>([](BoxCollider& box) { box.Size = {3, 0.2f}; });
    const Ref<Node> front = Node::Create("Front", node);
    hole = water->AddComponent<IceHole>([&](IceHole& made) {
      made.Owner = lake;
      made.ContainerArea = AreaOn(water, {-1.5f, -1}, {3, 2});
      made.VisualBlockingArea = AreaOn(front, {-1.5f, -0.5f}, {3, 0.5f});
      made.OnRecieveItemSound.Enabled = true;
      made.OnRecieveItemSound.AudioClips = {Clip("plop")};
    });
    node->SetActive(true);
    Frame::Step();
  }

  /// Let go at that height over the hole.
  Ref<Item> DropIn(float width, float y) const {
    const Ref<Node> node = Asleep("Thing");
    node->SetPosition({0, y, 0});
    const Ref<Item> item = ItemOn(node, AreaOn(node, {-width / 2, 0}, {width, 0.3f}));
    // Drawn as a box on its foot.
    const Ref<MeshRenderer> drawing = Make<MeshRenderer>("Drawing", node);
    // The offset and scale repeat the numbers of the item's area, so that what is drawn and what
    // is measured agree.
    drawing->SharedMesh = Mesh::UnitQuad();
    drawing->node()->SetLocalPosition({-width / 2, 0, 0});
    drawing->node()->SetLocalScale({width, 0.3f, 1});
    node->SetActive(true);
    Frame::Step();
    item->DepthSorting.AttachToParentDepthSorter(hole->transform());
    return item;
  }

  Ref<IceHole> hole;
};

TEST_F(IceHoleTest, WhatSinksInSplashesAsItReachesTheWaterSofterAndHigherTheNarrowerItIs) {
  struct Case {
    float width, volume, pitch;
  };
  // Between widths 0.3 and 2.2 volume and pitch change evenly: 1.25 is half-way, so it gives 0.75,
  // between 0.5 and 1, and 1.05, between 1.3 and 0.8. Beyond 2.2 they stay as they are, as 2.8
  // shows.
  for (const Case c : {Case{0.3f, 0.5f, 1.3f}, Case{1.25f, 0.75f, 1.05f}, Case{2.2f, 1, 0.8f}, Case{2.8f, 1, 0.8f}}) {
    // The loop below ends at the first request, so a plop left from the last width would end it
    // before the thing had moved.
    sounds->requests.Clear();
    const Ref<Item> item = DropIn(c.width, 3);
    float lowest = kInfinity;
    LogCapture log;  // It lands, which asks the remote configuration.
    for (int frame = 0; frame < 120 && sounds->requests.Empty(); ++frame) {
      Frame::Step();
      // Taken after the step, so it includes the frame of the splash; a sound made too early would
      // leave it above the water.
      lowest = std::min(lowest, item->GroundBox()->GetBottomVudizPoint().y);
    }
    ASSERT_EQ(sounds->Heard(), "plop") << c.width;
    EXPECT_LE(lowest, 0.001f) << "heard at the water, not before";
    EXPECT_NEAR(sounds->requests[0]->Volume, c.volume, 1e-4f) << c.width;
    EXPECT_NEAR(sounds->requests[0]->Pitch, c.pitch, 1e-4f) << c.width;
    Frame::StepSeconds(1);
    // Taken out again, so that the next width falls into an empty hole.
    item->DepthSorting.DetachFromParentDepthSorter();
    Frame::Step();
  }
}

TEST_F(IceHoleTest, ItsTopEndsLevelWithTheWater) {
  const Ref<Item> item = DropIn(1, 3);
  LogCapture log;
  Frame::StepSeconds(2);
  EXPECT_EQ(item->transform()->Parent(), hole->transform());
  // The thing is 0.3 high, so its foot ends about 0.3 under the water.
  EXPECT_NEAR(item->GroundBox()->GetTopVudizPoint().y, 0, 1e-3f);
}

}  // namespace
