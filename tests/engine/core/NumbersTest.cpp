#include "tests/engine/core/Probe.h"

namespace {

void ExpectSamePoint(Vec3 actual, Vec3 expected) {
  EXPECT_LT(Distance(actual, expected), 1e-3f) << ToData(actual).ToJson() << " is not " << ToData(expected).ToJson();
}

}  // namespace

TEST(Numbers, EdgesAreWhatTheGameReliesOn) {
  EXPECT_EQ(Clamp(5, 9, 1), 9);
  EXPECT_EQ(InverseLerp(2, 2, 5), 0);
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(ToInt(kInfinity), std::numeric_limits<int>::max());
  EXPECT_EQ(ToInt(std::nanf("")), 0);
  EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
  EXPECT_FLOAT_EQ(LerpAngle(350, 10, 2), 370);
  Color teal(0.2f, 0.8f, 0.7f);
  Vec3 hsv = teal.ToHsv();
  EXPECT_EQ(Color32(Color::FromHsv(hsv.x, hsv.y, hsv.z)).b, Color32(teal).b);
}

TEST(Numbers, RandomRangesKeepTheirEndsAndRepeatWithTheSeed) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    seen.insert(Random::Int(-1, 2));
    EXPECT_THAT(Random::Float(3, 1), testing::AllOf(testing::Ge(1), testing::Le(3)));
    EXPECT_LE(Length(Random::InsideUnitCircle()), 1.0001f);
  }
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(Random::Int(4, 4), 4);
  Random::Seed(7);
  float first = Random::Value();
  Random::Seed(7);
  EXPECT_EQ(Random::Value(), first);
}

TEST(Numbers, SmoothDampArrivesWithoutOvershooting) {
  float x = 0, velocity = 0;
  for (int i = 0; i < 120; ++i) ASSERT_LE(x = SmoothDamp(x, 10, velocity, 0.2f, kInfinity, 1.f / 60), 10);
  EXPECT_NEAR(x, 10, 0.01f);
}

TEST(Transforms, AnglesReadBackWithinATurn) {
  Ref<Node> node = Node::Create("Node");
  node->SetLocalEulerAngles({0, 0, -30});
  EXPECT_EQ(node->LocalEulerAngles(), Vec3(0, 0, 330));
  node->SetLocalRotation(FromEuler({20, -50, 100}));
  ExpectSamePoint(node->LocalEulerAngles(), {20, 310, 100});
}

TEST(Transforms, ReparentingUnderAMirrorKeepsTheWorldPose) {
  Ref<Node> parent = Node::Create("Parent"), child = Node::Create("Child");
  parent->SetLocalPosition({5, 1, 2});
  parent->SetLocalScale({-2, 2, 1});
  parent->SetLocalEulerAngles({0, 0, 40});
  child->SetLocalPosition({1, 1, 0});
  child->SetLocalEulerAngles({0, 0, 25});
  Vec3 tip = child->TransformPoint({1, 2, 0});
  child->SetParent(parent);
  ExpectSamePoint(child->TransformPoint({1, 2, 0}), tip);
  ExpectSamePoint(child->InverseTransformPoint(tip), {1, 2, 0});
  ExpectSamePoint(child->EulerAngles(), {0, 0, 25});

  parent->SetLocalPosition({6, 1, 2});
  ExpectSamePoint(child->Position(), {2, 1, 0});
  parent->SetLocalScale(Vec3(0));
  child->SetPosition({3, 3, 3});
  child->SetParent({});
  ExpectSamePoint(child->Position(), {6, 1, 2});
}
