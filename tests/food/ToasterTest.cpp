/*
 * Tests a toaster that starts by itself when bread is added, glows and smokes while toasting, and
 * browns the bread at the end. The fixture wires a toaster with one slot, and the tests add bread,
 * step frames and check glow, smoke and cook state. One lets it finish, the other takes the bread
 * out halfway.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "food/ToasterContainer.h"
#include "tests/food/Kitchen.h"

namespace {

class Toaster : public Kitchen {
 protected:
  Toaster() {
    const Ref<Node> node = Node::Create("Toaster");
    node->AddComponent<BoxCollider>();
    const Ref<CollisionArea> slot = node->AddComponent<CollisionArea>();
    glow = Node::Create("Glow", node);
    smoke = Make<ParticleSystem>("Smoke", node);
    smoke->PlayOnActivate = false;
    toaster = node->AddComponent<ToasterContainer>([&](ToasterContainer& toaster) {
      toaster.ContainerArea = toaster.VisualBlockingArea = slot;
      toaster.meshOn = glow;
      toaster.smokeParticles = smoke;
      toaster.toastFood = true;
      toaster.DepthSorting.SortingType = DepthSort::SortType::Base;
      toaster.DepthSorting.SortArea = slot;
      // The toaster is a container and its own owner, with no separate item around it.
      toaster.Owner = Ref<ComponentContainer>(&toaster);
    });
  }

  // The bread starts at x = 3, away from the toaster, and gets in only through AddContent.
  static Ref<Item> Bread() {
    return Thing("Bread", {3, 0}, [](Item& bread, Ref<Node>) { bread.CookableComponent.Enabled = true; });
  }

  Ref<Node> glow;
  Ref<ParticleSystem> smoke;
  Ref<ToasterContainer> toaster;
};

}  // namespace

TEST_F(Toaster, BrownsBreadWhileItGlowsAndPopsItUp) {
  LogCapture log;  // An item that arcs into a slot asks the remote configuration, which a test has none of.
  const Ref<Item> bread = Bread();
  Frame::Step();
  EXPECT_FALSE(glow->IsActiveSelf());
  toaster->AddContent(bread);
  Frame::Step();
  EXPECT_TRUE(glow->IsActiveSelf());
  EXPECT_TRUE(smoke->IsPlaying());
  Frame::StepSeconds(2);
  EXPECT_EQ(bread->CookableComponent.CurCookState, Cookable::CookStates::WELLCOOKED);
  EXPECT_FALSE(glow->IsActiveSelf());
  EXPECT_FALSE(toaster->IsToasting());
}

TEST_F(Toaster, TakenOutEarlyTheToastIsUnchangedAndTheGlowGoes) {
  LogCapture log;
  const Ref<Item> bread = Bread();
  Frame::Step();
  toaster->AddContent(bread);
  Frame::StepSeconds(1);
  toaster->RemoveContent(bread);
  EXPECT_FALSE(glow->IsActiveSelf());
  EXPECT_FALSE(smoke->IsPlaying());
  // With the second before, this makes 3 seconds, more than a full toasting takes, so bread that
  // is still raw shows that removal ended it for good.
  Frame::StepSeconds(2);
  EXPECT_EQ(bread->CookableComponent.CurCookState, Cookable::CookStates::RAW);
}
