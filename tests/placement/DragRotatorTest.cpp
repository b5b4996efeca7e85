/*
 * Spins a rotator by raising its parser's pick and move events directly and reads back its speed
 * and angle. A speed is the angle between two samples divided by the time the later one carries.
 * Samples are given as angles and turned into screen points through the main camera, so the camera
 * has to exist before the first touch is made.
 */
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "placement/DragRotator.h"
#include "placement/TouchInputParser.h"
#include "tests/support/Support.h"

namespace {

/// A wheel about the origin, spun by a finger that moves round it.
class Wheel : public testing::Test {
 protected:
  Wheel() {
    Scenes::LoadNow("Wheel", Data::Array());
    const Ref<Node> camera = Node::Create("Camera");
    camera->SetPosition({0, 0, -1000});
    camera->AddComponent<Camera>()->IsMain = true;
    camera->AddComponent<BehaviourUpdater>();
    const Ref<Node> node = Node::Create("Wheel");
    parser = node->AddComponent<TouchInputParser>();
    rotator = node->AddComponent<DragRotator>([&](DragRotator& made) {
      made.input = parser;
      made.maxSpeed = 720;
      made.maxRestingSpeed = 30;
    });
    Frame::Step();
  }

  /// The finger at this angle round the wheel, `seconds` after its previous sample.
  static VTouch At(float degrees, float seconds) {
    VTouch touch;
    const float radians = degrees * kPi / 180;
    touch.Position = Camera::Main()->WorldToScreen({2 * std::cos(radians), 2 * std::sin(radians), 0});
    touch.DeltaTime = seconds;
    return touch;
  }

  float Angle() const { return rotator->transform()->EulerAngles().z; }

  Ref<TouchInputParser> parser;
  Ref<DragRotator> rotator;
};

TEST_F(Wheel, AFlickSpinsItFastAndItSlowsToItsRestingSpeedAndKeepsTurning) {
  EXPECT_FLOAT_EQ(rotator->GetCurrentSpeed(), 30);
  parser->OnPick.Raise(At(0, 0.016f), true);
  parser->OnMove.Raise(At(5, 0.016f), true);
  // Five degrees in 0.016 s make 312.5 degrees a second, under the limit of 720.
  EXPECT_NEAR(rotator->GetCurrentSpeed(), 312.5f, 0.5f);
  Frame::StepSeconds(1);
  // Only the excess over the resting speed dies away: 312.5 - 30 = 282.5, of which about a
  // twentieth is left after a second, giving roughly 44.
  EXPECT_NEAR(rotator->GetCurrentSpeed(), 30 + 282.5f * 0.05f, 2);
  Frame::StepSeconds(3);
  EXPECT_NEAR(rotator->GetCurrentSpeed(), 30, 0.1f);
  const float before = Angle();
  Frame::StepSeconds(0.5f);
  EXPECT_NE(Angle(), before);
}

TEST_F(Wheel, ASampleWithNoTimeBetweenIsIgnored) {
  parser->OnPick.Raise(At(0, 0.016f), true);
  // Dividing by this sample's zero time would give no usable speed, so the resting 30 must stand.
  parser->OnMove.Raise(At(5, 0), true);
  EXPECT_FLOAT_EQ(rotator->GetCurrentSpeed(), 30);
  Frame::Step();
  EXPECT_FALSE(std::isnan(Angle()));
  // Measured from the pick at 0 this is 10 / 0.016 = 625; measured from the ignored sample at 5 it
  // would be only 312.5.
  parser->OnMove.Raise(At(10, 0.016f), true);
  EXPECT_NEAR(rotator->GetCurrentSpeed(), 625, 1);  // Ten degrees since the last sample that counted.
}

}  // namespace
