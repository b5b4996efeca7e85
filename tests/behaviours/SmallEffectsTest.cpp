/*
 * Checks small per-frame behaviours one at a time: a test builds its nodes, steps the frame clock
 * and compares a transform, material, particle rate or active flag with a value worked out by
 * hand. The tests make no FreshScene and do not assume that the clock starts at zero, so those
 * that depend on absolute time measure from Time::Now(). Fields are set in the callback given to
 * AddComponent, before the first step.
 */
#include "behaviours/DontScaleMe.h"
#include "behaviours/FixedRotator.h"
#include "behaviours/Flicker.h"
#include "behaviours/FollowObject.h"
#include "behaviours/KeepRotation.h"
#include "behaviours/MistParticleController.h"
#include "behaviours/SwayBackAndForth.h"
#include "behaviours/UVMover.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frame/BehaviourUpdater.h"
#include "placement/TouchInputParser.h"
#include "presentation/sky/Sun.h"
#include "tappables/EffectObject.h"
#include "tests/support/Support.h"

namespace {

TEST(DontScaleMe, KeepsItsSizeWhileItsParentScalesUnlessItIsFlattened) {
  // The label starts under a parent scale of 2, so the product to keep is 2: 2 / 2 = 1 and 2 / 0.5
  // = 4. A parent scale of 0 has no quotient, and the label is expected to take 2 itself.
  const std::tuple<Vec3, float> cases[] = {{{2, 4, 1}, 1}, {{0, 4, 1}, 2}, {{0.5f, 1, 1}, 4}};
  for (const auto& [parentScale, ownScaleX] : cases) {
    const auto parent = Node::Create("Crate");
    parent->SetLocalScale({2, 1, 1});
    const auto label =
        Node::Create("Label", parent)->AddComponent<DontScaleMe>([&](DontScaleMe& made) { made.reference = parent; });
    // The parent changes before the first step, so the results hold only if the starting scale was
    // noted when the component was added.
    parent->SetLocalScale(parentScale);
    Frame::Step();
    EXPECT_EQ(label->transform()->LocalScale().x, ownScaleX) << parentScale.x;
  }
}

TEST(FollowObject, HoldsItsPlaceOverItsLeaderAsKeepRotationHoldsItsAngle) {
  const auto parent = Node::Create("Shelf");
  const auto leader = Node::Create("Leader");
  const auto follower = Make<FollowObject>("Tag", parent);
  follower->SetObjectToFollow(leader);
  const auto upright =
      Node::Create("Flag", parent)->AddComponent<KeepRotation>([](KeepRotation& made) { made.VudizRotation = true; });
  follower->transform()->SetLocalPosition({0, 0, 7});
  leader->SetPosition({3, 4, -2});
  parent->SetEulerAngles({0, 0, 30});
  parent->SetPosition({1, 1, 0});
  Frame::Step();
  // x and y come from the leader, while z stays the follower's own 7 and not the leader's -2. The
  // parent's turn and shift, made after the follower was placed, must not show.
  EXPECT_LT(Distance(follower->transform()->Position(), Vec3(3, 4, 7)), 1e-4f);
  EXPECT_LT(std::abs(upright->transform()->EulerAngles().z), 1e-3f);
}

TEST(FixedRotator, TurnsWithItsSwitchKeepingItsWayWhenTappedMidTurn) {
  const auto node = Node::Create("Hatch");
  const auto parser = node->AddComponent<TouchInputParser>();
  const auto prop = node->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
  // The parser is linked through the prop alone, and its TouchBusy is expected to hold for the
  // length of the turn and clear once the hatch rests.
  prop->Tappable.TouchParser = parser;
  node->AddComponent<FixedRotator>([](FixedRotator& made) {
    made.targetRotation = {0, 0, 90};
    made.rotationSpeed = 5;
  });
  prop->Tappable.TurnOn();
  Frame::Step(3);
  const float midway = node->LocalEulerAngles().z;
  EXPECT_GT(midway, 10);
  EXPECT_TRUE(parser->TouchBusy);
  // Switching off in mid-turn does not reverse the hatch: the angle has to grow past midway and
  // settle on exactly 90, though the switch is off by then.
  prop->Tappable.TurnOff();
  Frame::Step(3);
  EXPECT_GT(node->LocalEulerAngles().z, midway) << "Still on its way out";
  Frame::StepSeconds(3);
  EXPECT_EQ(node->LocalEulerAngles().z, 90);
  EXPECT_FALSE(parser->TouchBusy);
}

TEST(Flicker, FollowsTheSampleThatItsBlendChooses) {
  for (float blend : {0.f, 1.f}) {
    const auto bulb = Node::Create("Bulb");
    // Blend 0 should sample with timeScale1 and blend 1 with timeScale2. The unused scale is set
    // to 0, so a sample taken from the wrong side would stand still and part from the expected
    // noise.
    const float scale = blend == 0 ? 3 : 7;
    Node::Create("Flicker")->AddComponent<Flicker>([&](Flicker& made) {
      made.target = bulb;
      made.loopTime = 10;
      made.noiseSeed = 0.37f;
      made.timeScale1 = blend == 0 ? scale : 0;
      made.timeScale2 = blend == 0 ? 0 : scale;
      made.blend = blend;
      made.threshold = 0.5f;
    });
    // Taken after the component is made and before the first step, so u is the time since the
    // flicker began. The run lasts about a second, a tenth of loopTime.
    const float start = Time::Now();
    for (int frame = 0; frame < 60; ++frame) {
      Frame::Step();
      const float u = Time::Now() - start;
      EXPECT_EQ(bulb->IsActiveSelf(), PerlinNoise(u * scale, 0.37f) > 0.5f) << blend << " " << frame;
    }
  }
}

TEST(UVMover, ScrollsFromWhereItWasAndWrapsFromOneToMinusOne) {
  const auto belt = Node::Create("Belt")->AddComponent<UVMover>([](UVMover& made) {
    made.Angle = 90;
    made.Speed = 0.5f;
    const auto renderer = made.node()->AddComponent<MeshRenderer>();
    renderer->Materials = {Assets::Create<Material>()};
  });
  const auto material = belt->GetComponent<MeshRenderer>()->OwnMaterial();
  // The first step leaves the offset at zero. Movement shows from the second, when 0.5 a second
  // over a sixtieth of a second gives about 0.0083.
  Frame::Step();
  EXPECT_EQ(material->GetTextureOffset(kMainTexture), Vec2(0, 0));
  Frame::Step();
  EXPECT_NEAR(material->GetTextureOffset(kMainTexture).x, 0.5f / 60, 1e-5f);
  // Two seconds at 0.5 add 1.0 to the 0.0083 already there. That passes 1, so the offset carries
  // on from about -1.
  Frame::StepSeconds(2);
  EXPECT_LT(material->GetTextureOffset(kMainTexture).x, -0.9f);
  EXPECT_NEAR(material->GetTextureOffset(kMainTexture).y, 0, 1e-5f);
}

TEST(MistParticleController, ThickensAtNight) {
  Make<BehaviourUpdater>("Updater");
  const auto mist = Node::Create("Mist")->AddComponent<MistParticleController>(
      [](MistParticleController& made) { made.node()->AddComponent<ParticleSystem>(); });
  const auto particles = mist->GetComponent<ParticleSystem>();
  for (bool day : {true, false}) {
    Sun::SetIsDay(day);
    Frame::Step();
    // Both rates double from 3 to 6 at night. Day comes first, so the second pass proves that a
    // running component follows the change.
    EXPECT_EQ(particles->RateOverTime.Max, day ? 3 : 6);
    EXPECT_EQ(particles->RateOverDistance, day ? 3 : 6);
  }
}

TEST(SwayBackAndForth, PlaysItsCurveForwardsAndBackwards) {
  const auto sign = Node::Create("Sign")->AddComponent<SwayBackAndForth>([](SwayBackAndForth& made) {
    made.swayCurve = AnimationCurve::Linear({{0, 0}, {2, 10}});
    // Cancels the clock, so the sway stands at 0.5 s now whatever ran before.
    made.timeOffset = 0.5f - Time::Now();
  });
  // The curve climbs 5 degrees a second for 2 s. At 1.5 s that is 7.5; 2.5 s is half a second into
  // the way back, 10 - 2.5 = 7.5; 3.5 s gives 10 - 7.5 = 2.5.
  const std::tuple<float, float> checks[] = {{1, 7.5f}, {1, 7.5f}, {1, 2.5f}};  // At 1.5, 2.5 and 3.5 s.
  for (const auto& [seconds, angle] : checks) {
    Frame::StepSeconds(seconds);
    // The tolerance of 0.2 degrees is a little over two frames of movement, at 5 / 60 = 0.083 a
    // frame.
    EXPECT_NEAR(sign->transform()->LocalEulerAngles().z, angle, 0.2f) << Time::Now();
  }
}

}  // namespace
