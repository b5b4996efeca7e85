/*
 * Checks components that show or hide other nodes: by where a node stands, by whether it holds a
 * child, and after a delay. The tests change the scene or let time pass, then read IsActiveSelf of
 * the governed node, which stands apart from the component's own. Where a change is noticed by
 * looking at the scene, a frame has to be stepped before the check.
 */
#include "behaviours/DelayEnablingSceneObjectsActiveState.h"
#include "behaviours/DisableObjectsWhenChildPresent.h"
#include "behaviours/ToggleObjectWhenAtPosition.h"
#include "objects/ComponentContainer.h"
#include "placement/CollisionArea.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/support/Support.h"

namespace {

TEST(ToggleObjectWhenAtPosition, ShowsItsObjectsNearTheMarkAndHidesThemAway) {
  FreshScene scene;
  const auto lamp = Node::Create("Lamp")->AddComponent<ComponentContainer>([](ComponentContainer& made) {
    made.DepthSorting.SortingType = DepthSort::SortType::Base;
    made.DepthSorting.SortArea = made.node()->AddComponent<CollisionArea>();
  });
  const auto knob =
      Node::Create("Knob")->AddComponent<ToggleObjectWhenAtPosition>([&](ToggleObjectWhenAtPosition& made) {
        made.LocalPosition = {1, 0};
        made.ToggleObject = {lamp};
        made.On = true;
      });
  Frame::StepSeconds(0.1f);
  // The mark is at x = 1. An offset of 0.02 to either side counts as being there and one of 0.05
  // does not. From the second row on, each move flips the lamp.
  const std::tuple<float, bool> kPositions[] = {{0, false}, {0.98f, true}, {1.05f, false}, {1.02f, true}};
  for (const auto& [x, shown] : kPositions) {
    knob->transform()->SetLocalPosition({x, 0, 0});
    Frame::Step();
    EXPECT_EQ(lamp->node()->IsActiveSelf(), shown) << x;
  }
}

TEST(DisableObjectsWhenChildPresent, HidesItsObjectsWhileItHoldsAChild) {
  FreshScene scene;
  const auto label = Node::Create("Label");
  const auto hook = Node::Create("Hook")->AddComponent<DisableObjectsWhenChildPresent>(
      [&](DisableObjectsWhenChildPresent& made) { made.objectsToDisable = {label}; });
  Frame::Step();
  EXPECT_TRUE(label->IsActiveSelf());
  const auto coat = Node::Create("Coat", hook->transform());
  Frame::Step();
  EXPECT_FALSE(label->IsActiveSelf());
  // Gone at once, so that the next frame already finds the hook empty.
  DestroyNow(coat);
  Frame::Step();
  EXPECT_TRUE(label->IsActiveSelf());
}

TEST(DelayEnablingSceneObjectsActiveState, ShowsEachObjectWithinItsRangeAndHidesThemWhenPutAway) {
  FreshScene scene;
  const auto star = Node::Create("Star");
  star->SetActive(false);
  const auto group = Node::Create("Stars");
  group->AddComponent<DelayEnablingSceneObjectsActiveState>(
      [&](DelayEnablingSceneObjectsActiveState& made) { made.sceneObjectsToDelay = {{star, {2, 1}}}; });
  // The range is given larger end first, and the delay still has to fall between 1 and 2 s. The
  // checks at 0.95 s and 2.05 s lie outside it, so they hold whatever is drawn.
  Frame::StepSeconds(0.95f);
  EXPECT_FALSE(star->IsActiveSelf());
  Frame::StepSeconds(1.1f);
  EXPECT_TRUE(star->IsActiveSelf());
  // No frame is stepped after this: the star has to be hidden as the group is switched off.
  group->SetActive(false);
  EXPECT_FALSE(star->IsActiveSelf());
}

// The delays are for show: drawn from the group's own chance, they leave the game's next draw as it would have been.
TEST(DelayEnablingSceneObjectsActiveState, DrawsItsDelaysWithoutMovingTheGamesChance) {
  FreshScene scene;
  const GamesChance gamesDraw(5);
  const auto chain = Node::Create("Chain");
  chain->SetActive(false);
  const auto star = Node::Create("Star");
  star->SetActive(false);
  const auto lights = Node::Create("Lights");
  lights->AddComponent<DelayEnablingSceneObjectsActiveState>([&](DelayEnablingSceneObjectsActiveState& made) {
    made.sceneObjectsToDelay = {{chain, {0.5f, 1}}, {star, {1, 2}}};
  });
  // Shown a second time before any time passes, so that draws made on each showing are covered
  // too.
  lights->SetActive(false);
  lights->SetActive(true);
  Frame::StepSeconds(2.05f);
  EXPECT_TRUE(chain->IsActiveSelf());
  EXPECT_TRUE(star->IsActiveSelf());
  EXPECT_EQ(Random::Value(), gamesDraw.Next());
}

}  // namespace
