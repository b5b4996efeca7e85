/*
 * Fixes how the number helpers, random ranges and node transforms behave at their edges: swapped
 * or empty ranges, halves, NaN and infinity, angles beyond a turn, and a mirrored or zero scale.
 * The scalar rules sit in a table whose text names the one that broke. World poses go through
 * ExpectSamePoint, which allows a thousandth for rounding.
 */
#include "tests/engine/core/Probe.h"

namespace {

void ExpectSamePoint(Vec3 actual, Vec3 expected) {
  EXPECT_LT(Distance(actual, expected), 1e-3f) << ToData(actual).ToJson() << " is not " << ToData(expected).ToJson();
}

}  // namespace

TEST(Numbers, EdgesAreWhatTheGameReliesOn) {
  EXPECT_EQ(Clamp(5, 9, 1), 9);
  // An empty range gives 0 rather than a division by zero.
  EXPECT_EQ(InverseLerp(2, 2, 5), 0);
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(ToInt(kInfinity), std::numeric_limits<int>::max());
  EXPECT_EQ(ToInt(std::nanf("")), 0);
  EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
  // From 350 the short way to 10 is +20. The factor 2 is held to 1, so the result is 370, and it
  // is not wrapped back to 10.
  EXPECT_FLOAT_EQ(LerpAngle(350, 10, 2), 370);
  Color teal(0.2f, 0.8f, 0.7f);
  Vec3 hsv = teal.ToHsv();
  EXPECT_EQ(Color32(Color::FromHsv(hsv.x, hsv.y, hsv.z)).b, Color32(teal).b);
}

TEST(Numbers, ScalarRulesHoldAtTheirEdges) {
  // Integers are cast to float for this table, so the largest int becomes 2147483648 on both
  // sides: the cases show saturation, but not the last digits.
  const struct {
    const char* rule;
    float actual, expected;
  } cases[] = {
      {"clamp tests the lower bound first", Clamp(0.f, 2, 1), 2},
      {"clamp keeps a value between", Clamp(1.5f, 1, 2), 1.5f},
      {"clamp stops at the upper bound", Clamp(3.f, 1, 2), 2},
      {"the sign of 0 is +1", Sign(0), 1},
      {"the sign of -0 is +1", Sign(-0.f), 1},
      {"a negative sign", Sign(-1e-30f), -1},
      {"a half rounds down to even", Round(0.5f), 0},
      {"a half rounds up to even", Round(1.5f), 2},
      {"a negative half rounds to even", Round(-2.5f), -2},
      {"far below saturates", static_cast<float>(ToInt(-3e9f)), static_cast<float>(std::numeric_limits<int>::min())},
      {"far above saturates", static_cast<float>(ToInt(3e9f)), static_cast<float>(std::numeric_limits<int>::max())},
      {"floor of a negative", static_cast<float>(FloorToInt(-0.5f)), -1},
      {"negative infinity saturates", static_cast<float>(ToInt(-kInfinity)),
       static_cast<float>(std::numeric_limits<int>::min())},
      {"lerp clamps", Lerp(1, 3, 2), 3},
      {"inverse lerp clamps", InverseLerp(1, 3, -5), 0},
      {"smooth step clamps", SmoothStep(1, 3, -1), 1},
      {"a tiny vector normalises to zero", Length(Normalized(Vec3(1e-7f, 0, 0))), 0},
  };
  for (const auto& [rule, actual, expected] : cases) EXPECT_EQ(actual, expected) << rule;
}

TEST(Numbers, RandomRangesKeepTheirEndsAndRepeatWithTheSeed) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // The upper end is excluded, so -1, 0 and 1 can come up, and 200 draws leave practically no
    // chance of missing one.
    seen.insert(Random::Int(-1, 2));
    // The bounds may come in reverse order.
    EXPECT_THAT(Random::Float(3, 1), testing::AllOf(testing::Ge(1), testing::Le(3)));
    EXPECT_LE(Length(Random::InsideUnitCircle()), 1.0001f);
  }
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  // An empty range returns its start, though the upper end is otherwise excluded.
  EXPECT_EQ(Random::Int(4, 4), 4);
  Random::Seed(7);
  float first = Random::Value();
  Random::Seed(7);
  EXPECT_EQ(Random::Value(), first);
}

TEST(Numbers, SmoothDampArrivesWithoutOvershooting) {
  float x = 0, velocity = 0;
  // 120 steps of 1/60 make 2 seconds, ten times the 0.2 passed in; the assertion ends the test at
  // the first step beyond 10.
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

TEST(Transforms, EveryEulerAngleReadsBackWithinATurn) {
  // In a float, -1e-5 + 360 rounds to 360 itself, which is outside the range. With x at 90 or -90,
  // several triples of angles mean one rotation, so the last check compares rotations and not
  // angles.
  for (Vec3 degrees : {Vec3(-1e-5f, 0, 0), Vec3(0, -1e-5f, 0), Vec3(0, 0, -1e-5f), Vec3(-90, 0, 0), Vec3(90, -180, 0),
                       Vec3(-45, -135, -359.99f), Vec3(720, 360, -360)}) {
    Vec3 read = ToEuler(FromEuler(degrees));
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_THAT(read[axis], testing::AllOf(testing::Ge(0), testing::Lt(360)))
          << axis << " of " << ToData(degrees).ToJson();
    }
    EXPECT_LT(Angle(FromEuler(read), FromEuler(degrees)), 0.01f) << ToData(degrees).ToJson();
  }
}

TEST(Transforms, ReparentingUnderAMirrorKeepsTheWorldPose) {
  Ref<Node> parent = Node::Create("Parent"), child = Node::Create("Child");
  parent->SetLocalPosition({5, 1, 2});
  // Mirrors x alone. As x and y have the same size and both turns are about z, no shear arises
  // that the child's own position, rotation and scale could not hold.
  parent->SetLocalScale({-2, 2, 1});
  parent->SetLocalEulerAngles({0, 0, 40});
  child->SetLocalPosition({1, 1, 0});
  child->SetLocalEulerAngles({0, 0, 25});
  Vec3 tip = child->TransformPoint({1, 2, 0});
  child->SetParent(parent);
  ExpectSamePoint(child->TransformPoint({1, 2, 0}), tip);
  ExpectSamePoint(child->InverseTransformPoint(tip), {1, 2, 0});
  ExpectSamePoint(child->EulerAngles(), {0, 0, 25});

  // The child must follow its parent by one along x, from (1, 1, 0) to (2, 1, 0).
  parent->SetLocalPosition({6, 1, 2});
  ExpectSamePoint(child->Position(), {2, 1, 0});
  // Under a scale of zero no local position can reach (3, 3, 3): the child sits where its parent
  // is, and detaching keeps it there.
  parent->SetLocalScale(Vec3(0));
  child->SetPosition({3, 3, 3});
  child->SetParent({});
  ExpectSamePoint(child->Position(), {6, 1, 2});
}
