/*
 * Throws a copy of a cup at a bin and checks its path, its size and its end. TemporaryFlyingObject
 * hangs the copy under the bin, which is where Copy looks for it, and removes it after arrival.
 * The last test checks the curve arithmetic alone.
 */
#include "behaviours/TemporaryFlyingObject.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/Support.h"

namespace {

/// A cup of two drawn parts, one hidden, at (0, 0, 5); and a bin at (10, 0).
struct Throw {
  Ref<Node> cup = Node::Create("Cup");
  Ref<Node> bin = Node::Create("Bin");

  Throw() {
    cup->SetPosition({0, 0, 5});
    Make<SpriteRenderer>("Handle", cup);
    Make<SpriteRenderer>("Lid", cup)->node()->SetActive(false);
    bin->SetPosition({10, 0, 1});
  }

  // Gives an empty reference once the copy is gone, so a test can check for that without touching
  // a missing child.
  Ref<Node> Copy() const { return bin->ChildCount() > 0 ? bin->Child(0) : Ref<Node>(); }
};

TEST(TemporaryFlyingObject, AnArcedCopyRisesFollowsItsGoalShrinksAndIsGone) {
  Throw toss;
  TemporaryFlyingObject::ArcCopyToTrash(toss.cup, toss.bin, /*flyTime=*/1, /*heightOffset=*/4);
  const auto copy = toss.Copy();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Name, "tempcopy");
  EXPECT_EQ(copy->ChildCount(), 1) << "Only what shows is copied";
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(copy->Position().x, 5, 0.2f);
  EXPECT_NEAR(copy->Position().y, 2, 0.1f) << "Half the height offset at mid-flight";
  EXPECT_EQ(copy->Position().z, 5) << "It keeps its depth";
  // The size falls from 1 to 0.1 with the cube of the time: half way, 0.5 cubed is 0.125 of the
  // 0.9 to lose.
  EXPECT_NEAR(copy->LocalScale().x, 1 - 0.9f * 0.125f, 0.03f);

  // The goal moves in mid-flight, so a path fixed at launch would end at 10 instead of 20.
  toss.bin->SetPosition({20, 0, 1});
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(copy->Position().x, 20, 1e-3f);
  EXPECT_NEAR(copy->LocalScale().x, 0.1f, 1e-4f);
  Frame::Step(2);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(toss.cup) << "The original is left alone";
}

TEST(TemporaryFlyingObject, AStraightCopyCallsBackOnArrivalAtOnceWithoutAFlightTime) {
  for (float flyTime : {0.f, 0.5f}) {
    Throw toss;
    int calls = 0;
    TemporaryFlyingObject::CubicCopyToTrash(toss.cup, toss.bin, flyTime, [&] { ++calls; });
    // Without a flight time the callback has run before the call returns. With one it must wait,
    // and later run exactly once.
    EXPECT_EQ(calls, flyTime == 0 ? 1 : 0);
    Frame::StepSeconds(0.25f);
    if (flyTime > 0) EXPECT_LT(toss.Copy()->Position().x, 2) << "Slow at first, halfway through";
    Frame::StepSeconds(0.3f);
    EXPECT_EQ(calls, 1) << flyTime;
    EXPECT_FALSE(toss.Copy());
  }
}

TEST(TemporaryFlyingObject, MeasuresACurveByItsSegments) {
  const Vec3 start(0, 0, 0), control(1, 1, 0), end(2, 0, 0);
  // One segment is the straight chord, 2. Two go through the midpoint (1, 0.5), each sqrt(1 +
  // 0.25) long. More segments close in on the true length, and zero or fewer give 0.
  const std::tuple<int, float> cases[] = {{-1, 0}, {0, 0}, {1, 2}, {2, 2 * std::sqrt(1.25f)}, {200, 2.2956f}};
  for (const auto& [segments, length] : cases) {
    EXPECT_NEAR(TemporaryFlyingObject::ApproxBezierLength(start, control, end, segments), length, 1e-3f) << segments;
  }
  EXPECT_EQ(TemporaryFlyingObject::BezierPos(start, control, end, 0.5f), Vec3(1, 0.5f, 0));
  // 2 * (1 - t) * t * control at t = 2 is 2 * -1 * 2 * 1 = -4.
  EXPECT_EQ(TemporaryFlyingObject::BezierSingle(0, 1, 0, 2), -4) << "Unclamped";
}

}  // namespace
