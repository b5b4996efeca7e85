/*
 * Checks how a cloud drifts along x between two ends, starts over, and is placed at its first
 * frame. Each case makes its own cloud, runs some frames, reads the local x and destroys the cloud
 * before the next. The order of the ends sets the direction, not the sign of the speed.
 */
#include "presentation/sky/SimpleCloud.h"
#include "tests/support/Support.h"

namespace {

Ref<SimpleCloud> MakeCloud(float x, float from, float to, float speed) {
  const auto cloud = Make<SimpleCloud>("Cloud");
  cloud->node()->SetLocalPosition({x, 3, 1});
  cloud->moveStartX = from;
  cloud->moveEndX = to;
  cloud->speedX = speed;
  return cloud;
}

float X(const Ref<SimpleCloud>& cloud) { return cloud->node()->LocalPosition().x; }

class CloudTest : public testing::Test {
 protected:
  CloudTest() { Scenes::LoadNow("Empty", Data::Array()); }
  ~CloudTest() override { Scenes::LoadNow("Empty", Data::Array()); }
};

TEST_F(CloudTest, DriftsEitherWayAtItsSpeedWhateverItsSign) {
  // Two seconds at speed 2 cover 4 units: up from 0 to 4, or down from 10 to 6.
  const struct {
    float from, to, speed, expected;
  } kCases[] = {{0, 10, 2, 4}, {0, 10, -2, 4}, {10, 0, 2, 6}, {10, 0, -2, 6}};
  for (const auto& [from, to, speed, expected] : kCases) {
    const auto cloud = MakeCloud(from, from, to, speed);
    Frame::StepSeconds(2);
    EXPECT_NEAR(X(cloud), expected, 0.05f) << from << " to " << to << " at " << speed;
    EXPECT_EQ(cloud->node()->LocalPosition().y, 3);
    EXPECT_EQ(cloud->node()->LocalPosition().z, 1);
    DestroyNow(cloud->node());
  }
}

TEST_F(CloudTest, StartsOverFromItsFirstEndOncePastTheOther) {
  for (const auto& [from, to] : {std::pair{0.f, 10.f}, {10.f, 0.f}}) {
    const auto cloud = MakeCloud(from, from, to, 2);
    // 4.9 s at speed 2 is 9.8 of the 10 units, the 0.98 below.
    Frame::StepSeconds(4.9f);
    EXPECT_NEAR(X(cloud), from + (to - from) * 0.98f, 0.05f);
    Frame::StepSeconds(0.2f);  // Past the far end, it is back at the start and drifting on.
    // The margin leaves room for the 0.2 units by which 5.1 s overshoots the path.
    EXPECT_NEAR(X(cloud), from, 0.25f) << from << " to " << to;
    DestroyNow(cloud->node());
  }
}

TEST_F(CloudTest, BeginsWithinItsPath) {
  const struct {
    float x, from, to, expected;
  } kCases[] = {{-5, 0, 10, 0}, {15, 0, 10, 10}, {-5, 10, 0, 10}, {5, 10, 0, 10}};
  for (const auto& [x, from, to, expected] : kCases) {
    // With no speed, only the placing at the start can move the cloud.
    const auto cloud = MakeCloud(x, from, to, 0);
    Frame::Step();
    EXPECT_EQ(X(cloud), expected) << x << " on " << from << " to " << to;
    DestroyNow(cloud->node());
  }
}

}  // namespace
