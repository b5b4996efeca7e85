/*
 * Raises attach and detach events on a hand-built surface and checks a switch and a sliding node
 * that listen to it. Nothing is really placed there: the book is only the argument of the events.
 * The surface has two sets of these events, its own and those of its DepthSorting, and each test
 * raises the set that its behaviour listens to.
 */
#include "behaviours/SlideAnimator.h"
#include "behaviours/ToggleOnAttach.h"
#include "placement/CollisionArea.h"
#include "placement/VudizSurface.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

Ref<VudizSurface> MakeShelf() {
  const auto node = Node::Create("Shelf");
  // Made before the surface, whose set-up callback takes it as the sort area.
  const auto area = node->AddComponent<CollisionArea>();
  return node->AddComponent<VudizSurface>([&](VudizSurface& made) {
    made.DepthSorting.SortingType = DepthSort::SortType::Base;
    made.DepthSorting.SortArea = area;
  });
}

TEST(ToggleOnAttach, SwitchesItsPropOnEveryAttachAndBackOnEveryDetach) {
  FreshScene scene;
  const auto shelf = MakeShelf();
  const auto lamp =
      Node::Create("Lamp")->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
  Node::Create("Wiring")->AddComponent<ToggleOnAttach>([&](ToggleOnAttach& made) {
    made.surface = shelf;
    made.effectObjectToToggle = lamp;
  });
  Frame::Step();
  const auto book = Make<ComponentContainer>("Book");
  // Attach and detach are each repeated, since a plain toggle would put the lamp out at the second
  // attach.
  const std::tuple<bool, bool> kEvents[] = {{true, true}, {true, true}, {false, false}, {false, false}, {true, true}};
  for (const auto& [attach, lit] : kEvents) {
    (attach ? shelf->DepthSorting.OnAttachPost : shelf->DepthSorting.OnDetachPost).Raise(book);
    EXPECT_EQ(lamp->Tappable.IsOn(), lit) << attach;
  }
}

TEST(SlideAnimator, SlidesOutWhenSomethingLandsAndBackInOnceTheSurfaceIsEmpty) {
  FreshScene scene;
  const auto shelf = MakeShelf();
  const auto drawer = Node::Create("Drawer")->AddComponent<SlideAnimator>([&](SlideAnimator& made) {
    made.TriggerSurface = shelf;
    made.ActivePosition = {1, 0};
  });
  Frame::Step();
  const auto book = Make<ComponentContainer>("Book");
  shelf->OnAttachPost.Raise(book);
  // The slide is caught under way at 0.15 s and is over by 0.35 s. The wide bounds leave the shape
  // of the movement open.
  Frame::StepSeconds(0.15f);
  const float halfWay = drawer->transform()->LocalPosition().x;
  EXPECT_GT(halfWay, 0.1f);
  EXPECT_LT(halfWay, 0.9f);
  Frame::StepSeconds(0.2f);
  EXPECT_NEAR(drawer->transform()->LocalPosition().x, 1, 1e-4f);
  EXPECT_TRUE(drawer->Active);
  // The book was never really attached, so the shelf is empty when this event arrives and the
  // drawer may go back to 0.
  shelf->OnDetachPost.Raise(book);
  Frame::StepSeconds(0.35f);
  EXPECT_NEAR(drawer->transform()->LocalPosition().x, 0, 1e-4f);
  EXPECT_FALSE(drawer->Active);
}

}  // namespace
