/*
 * Steps frames and compares local heights with worked values, to show that things in a pond bob or
 * sink and that a buoy bobs by itself. Drop places a thing and then raises the surface's
 * OnAttachPost by hand, which is how BobStuffOnSurface learns of it. The last test needs no pond
 * and drives BobSelf from a switch.
 */
#include "behaviours/BobSelf.h"
#include "behaviours/BobStuffOnSurface.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/Collider.h"
#include "objects/PlaysetObject.h"
#include "placement/CollisionArea.h"
#include "tappables/EffectObject.h"
#include "tests/support/Support.h"

namespace {

/// A pond ten wide and four deep around its origin, that lets stones sink.
struct Pond {
  // Members are initialised in the order they are declared, so the node has to come before the
  // surface that is added to it.
  Ref<Node> node = Node::Create("Pond");
  Ref<ComponentContainer> surface = node->AddComponent<ComponentContainer>();
  Ref<BobStuffOnSurface> bob;

  Pond() {
    const auto box = node->AddComponent<BoxCollider>([](BoxCollider& made) { made.Size = {10, 4}; });
    bob = node->AddComponent<BobStuffOnSurface>([&](BobStuffOnSurface& made) {
      made.surface = surface;
      made.collider = box;
      made.isSinkingEnabled = true;
      made.height = 0.5f;
    });
  }

  /// A thing one unit tall, put in at a local height of 1.
  Ref<PlaysetObject> Drop(const std::string& name, bool floats) {
    const auto thing = Node::Create(name, node)->AddComponent<PlaysetObject>([&](PlaysetObject& made) {
      made.UseFloatBool = true;
      made.FloatsOnWater = floats;
      made.ScaleComponent.Enabled = false;
      made.VudizCollisionDetector.GroundCollisionBox = Make<CollisionArea>("Ground", made.node());
    });
    thing->VudizCollisionDetector.GroundCollisionBox->SetSize(1, 1);
    thing->transform()->SetLocalPosition({0, 1, 0});
    surface->DepthSorting.OnAttachPost.Raise(thing);
    return thing;
  }
};

float Height(Ref<PlaysetObject> thing) { return thing->transform()->LocalPosition().y; }

TEST(BobStuffOnSurface, AFloatingThingBobsFromWhereItCameToRestDownwardsFirst) {
  Pond pond;
  // Time passes before the drop, so a bob timed from the start of the scene would be out of phase.
  // The heights follow 1 - 0.5 * sin(t) with t counted from the drop: 0.5 at pi/2, 1.5 at 3 *
  // pi/2.
  Frame::StepSeconds(1.5f);
  const auto duck = pond.Drop("Duck", true);
  Frame::StepSeconds(kPi / 2);
  EXPECT_NEAR(Height(duck), 0.5f, 0.02f);
  Frame::StepSeconds(kPi);
  EXPECT_NEAR(Height(duck), 1.5f, 0.02f);
  EXPECT_EQ(duck->transform()->LocalPosition().x, 0);
}

TEST(BobStuffOnSurface, AStoneSinksAFrameAtATimeToTheBottomAndIsForgottenWhenTakenOut) {
  Pond pond;
  const auto stone = pond.Drop("Stone", false);
  // Ten frames take it from 1 to 0.8, or 0.02 a frame. Another 200 would cover 4 units, but it
  // stops at -1.5: the box ends at -2 and half the stone is 0.5.
  Frame::Step(10);
  EXPECT_NEAR(Height(stone), 0.8f, 1e-4f);
  Frame::Step(200);
  EXPECT_NEAR(Height(stone), -1.5f, 1e-4f) << "Its bottom rests on the pond's";

  // It may float by the time it is taken out.
  stone->FloatsOnWater = true;
  // Forgetting must not depend on the flag, which has changed since the stone was put in. If it
  // were still tracked, the frames below would move it from 1.
  pond.surface->DepthSorting.OnDetachPost.Raise(stone);
  stone->transform()->SetLocalPosition({0, 1, 0});
  Frame::Step(10);
  EXPECT_EQ(Height(stone), 1);
}

TEST(BobStuffOnSurface, AStoneThatIsDestroyedOnTheBottomIsDropped) {
  Pond pond;
  DestroyNow(pond.Drop("Stone", false)->node());
  detail::Lifetime::TrimGraveyard(0);
  Frame::Step(3);  // Any error fails the test.
}

TEST(BobSelf, BobsWhileItsSwitchIsOnAndThenGlidesHome) {
  const auto node = Node::Create("Buoy");
  const auto prop = node->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
  prop->Tappable.TurnOn(/*silently=*/true);
  node->AddComponent<BobSelf>([&](BobSelf& made) {
    made.activationType = BobBehaviour::ActivationTypeEnum::EffectObjectTappable;
    made.ownerEffectObject = prop;
    made.bobTransform = node;
    made.height = 2;
  });
  Frame::StepSeconds(kPi / 2);
  EXPECT_NEAR(node->LocalPosition().y, 2, 0.05f);

  prop->Tappable.TurnOff(/*silently=*/true);
  // Half a second brings it from 2 to 1. The last height is compared exactly, so the glide must
  // end on 0, not near it.
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(node->LocalPosition().y, 1, 0.05f);
  Frame::StepSeconds(0.6f);
  EXPECT_EQ(node->LocalPosition().y, 0);
}

}  // namespace
