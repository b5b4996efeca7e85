/*
 * Wraps a ball in paper and checks where the ball and its wrapper hang in the node tree, when the
 * wrapper opens again, which paper a spot picks, and when torn paper may be left. The fixture
 * registers one paper and builds a shelf. The tests that wrap put a ball on that shelf and then
 * find the wrapper as the ball's new parent. The count of torn paper is static, so it is shared by
 * all the tests here.
 */
#include "characters/Character.h"
#include "objects/Item.h"
#include "online/Wrapping.h"
#include "online/WrappingSpot.h"
#include "online/WrappingTrashCounter.h"
#include "puzzles/Pet.h"
#include "tests/online/WrappingPaper.h"
#include "tests/puzzles/Yard.h"

namespace {

class Wrappings : public Yard {
 protected:
  Wrappings() {
    paper = AddWrappingPaper(world);
    const Ref<Node> node = Asleep("Shelf");
    const Ref<CollisionArea> area = AreaOn(node, {-2, 0}, {4, 0.2f});
    // The fields are set in the callback, while the node still sleeps, so they are in place when
    // SetActive wakes it.
    shelf = node->AddComponent<ComponentContainer>([&](ComponentContainer& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = area;
    });
    node->SetActive(true);
    Frame::Step();
  }
  // The count outlives the fixture: left at its maximum, it would make IsSpawnAllowed refuse in
  // whichever test ran next.
  ~Wrappings() override { WrappingTrashCounter::SpawnedCount = 0; }

  /// A ball on the shelf.
  Ref<Item> Ball() {
    const Ref<Node> node = Asleep("Ball");
    node->SetPosition({0.5f, 0.2f, 0});
    const Ref<CollisionArea> area = AreaOn(node, {-0.3f, 0}, {0.6f, 0.6f});
    const Ref<Item> ball = ItemOn(node, area);
    node->SetActive(true);
    Frame::Step();
    ball->DepthSorting.AttachToParentDepthSorter(shelf->transform());
    Frame::Step();
    return ball;
  }

  // Null while the ball is unwrapped, as its parent is then the shelf, which carries no Item.
  static Ref<Item> WrapperOf(Ref<Item> item) {
    const Ref<Node> parent = item->transform()->Parent();
    return parent ? parent->GetComponent<Item>() : nullptr;
  }

  // Asking must not itself raise SpawnedCount, or a count of 4 would reach the limit after the
  // first yes.
  static int Allowed(int draws) {
    int allowed = 0;
    for (int i = 0; i < draws; ++i) allowed += WrappingTrashCounter::IsSpawnAllowed() ? 1 : 0;
    return allowed;
  }

  KeloTemplateReference paper;
  Ref<ComponentContainer> shelf;
};

TEST_F(Wrappings, TornPaperIsLeftAboutHalfTheTimeWhileThereAreFewerThanFive) {
  WrappingTrashCounter::SpawnedCount = 4;
  // At one half, 400 draws give 200 on average with a standard deviation of 10, so the bounds of
  // 140 and 260 lie six deviations out and chance alone hardly ever fails the test.
  const int some = Allowed(400);
  EXPECT_GT(some, 140);
  EXPECT_LT(some, 260);
  WrappingTrashCounter::SpawnedCount = WrappingTrashCounter::maxSpawnCount;
  EXPECT_EQ(Allowed(100), 0);

  // With the count at 0 only the sidewalk can be the reason for a refusal, and 50 refusals in a
  // row by chance are out of the question.
  WrappingTrashCounter::SpawnedCount = 0;
  const Ref<Character> walker = Asleep("Walker")->AddComponent<Character>();
  walker->IsOnSideWalk = true;
  for (int i = 0; i < 50; ++i) ASSERT_FALSE(WrappingTrashCounter::IsSpawnAllowed(walker));
}

TEST_F(Wrappings, AWrappedItemWaitsInsideAndComesBackOnItsShelfWhenUnwrapped) {
  const Ref<Item> ball = Ball();
  WrappingSpot::CreateWrapperWithTemplate(ball, paper, /*delayed=*/false, /*useItemRotation=*/false, /*playFx=*/false);
  Frame::Step();
  const Ref<Item> wrapper = WrapperOf(ball);
  ASSERT_TRUE(wrapper);
  // The wrapper takes the ball's place, so the chain is now shelf, wrapper, ball.
  EXPECT_EQ(wrapper->transform()->Parent(), shelf->transform());
  EXPECT_FALSE(ball->node()->IsActiveSelf());
  EXPECT_EQ(wrapper->WrappingComponent.ContainedItem(), ball->node());

  ASSERT_TRUE(wrapper->WrappingComponent.UnWrap());
  EXPECT_TRUE(ball->node()->IsActiveSelf());
  EXPECT_TRUE(wrapper);  // It goes in the next frame.
  Frame::Step();
  EXPECT_FALSE(wrapper);
  EXPECT_EQ(ball->transform()->Parent(), shelf->transform());
}

TEST_F(Wrappings, AWrapperOnAWrappingSpotStaysShut) {
  const Ref<Node> node = Asleep("Wrapping table");
  const Ref<CollisionArea> area = AreaOn(node, {-1, 0}, {2, 0.2f});
  const Ref<WrappingSpot> spot = node->AddComponent<WrappingSpot>([&](WrappingSpot& made) {
    made.DepthSorting.SortingType = DepthSort::SortType::Base;
    made.DepthSorting.SortArea = area;
    made.SurfaceCollider.OverlapDetectionArea = area;
    made.WrappingArea = area;
    made.WrappingTemplateReferences = {paper};
  });
  node->SetActive(true);
  Frame::Step();
  const Ref<Item> ball = Ball();
  spot->CreateWrapper(ball);
  Frame::Step();
  const Ref<Item> wrapper = WrapperOf(ball);
  ASSERT_TRUE(wrapper);
  // The ball came from the shelf, yet its wrapper hangs on the spot, and that is where UnWrap
  // refuses.
  EXPECT_EQ(wrapper->transform()->Parent(), spot->transform());
  EXPECT_FALSE(wrapper->WrappingComponent.UnWrap());
  EXPECT_FALSE(ball->node()->IsActiveSelf());
}

TEST_F(Wrappings, AThingThatCarriesAPetGetsTheSpotsPetPaperWhenItHasOne) {
  const KeloTemplateReference petPaper = AddWrappingPaper(world, "PetPaper");
  const Ref<Node> node = Asleep("Wrapping table");
  const Ref<CollisionArea> area = AreaOn(node, {-1, 0}, {2, 0.2f});
  const Ref<WrappingSpot> spot = node->AddComponent<WrappingSpot>([&](WrappingSpot& made) {
    made.WrappingArea = area;
    made.WrappingTemplateReferences = {paper};
  });
  node->SetActive(true);
  const std::tuple<const char*, bool, bool, KeloTemplateReference> cases[] = {
      {"a ball", false, true, paper},
      {"a ball with a kitten in it", true, true, petPaper},
      {"a ball with a kitten in it, on a spot without a pet paper", true, false, paper},
  };
  for (const auto& [what, withPet, petPaperSet, expected] : cases) {
    // Set anew in each round, as the rounds share one spot; an empty reference means that it has
    // no pet paper.
    spot->PetSpecificWrappingTemplateReference = petPaperSet ? petPaper : KeloTemplateReference();
    const Ref<Item> ball = Ball();
    if (withPet) {
      const Ref<Node> kitten = Asleep("Kitten", ball->transform());
      ItemOn<Pet>(kitten, AreaOn(kitten, {-0.2f, 0}, {0.4f, 0.4f}));
    }
    spot->CreateWrapper(ball);
    // No frame is stepped first, so the ball must already hang in its wrapper when CreateWrapper
    // returns.
    const Ref<Item> wrapper = WrapperOf(ball);
    ASSERT_TRUE(wrapper) << what;
    EXPECT_EQ(wrapper->MySaveState.TemplateGUID, expected.KeloTemplateGUID) << what;
    DestroyNow(wrapper->node());
  }
}

}  // namespace
