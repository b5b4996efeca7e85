/*
 * Builds a wheel with one basket and three switches, then checks how fast it turns and how play
 * and pause hand over to each other. The fixture fills in the fields while the node sleeps, wakes
 * it and steps one frame, so the wheel starts fully wired. The tests drive it through its switches
 * and `SetSpeed`, and read the result from the frame's angle and the basket's place.
 */
#include "frame/MathUtils.h"
#include "rides/FerrisWheel.h"
#include "tests/rides/Fairground.h"

namespace {

class Wheel : public Fairground {
 protected:
  Ref<FerrisWheel> MakeWheel(float accelerationTime = 0) {
    play = MakeSwitch("Play");
    pause = MakeSwitch("Pause");
    frame = MakeSwitch("Frame");
    const Ref<Node> node = Asleep("Wheel");
    frame->transform()->SetParent(node);
    const Ref<Node> slot = Node::Create("Slot", frame->transform());
    slot->SetLocalPosition({0, -2, 0});
    basket = MakeCar(AmusementRideCar::VelocityTypeEnum::General, node);
    const Ref<FerrisWheel> wheel = node->AddComponent<FerrisWheel>([&](FerrisWheel& made) {
      made.wheelFrame = frame;
      made.playButton = play;
      made.pauseButton = pause;
      made.baskets = {basket};
      made.basketSlots = {slot};
      made.accelerationTime = accelerationTime;
      made.wobbleCurve = AnimationCurve{{0, 0}, {0.5f, 1}, {1, 0}};
    });
    node->SetActive(true);
    Frame::Step();
    return wheel;
  }

  float FrameAngle() const { return Kelo::Utils::MathUtils::NormalizeAngle(frame->transform()->EulerAngles().z); }

  Ref<EffectObject> play, pause, frame;
  Ref<AmusementRideCar> basket;
};

TEST_F(Wheel, ItTurnsClockwiseByTheStepOfItsSpeedAndCreepsOnTop) {
  // Thirty frames are half a second, so speed 0.5 gives 10 * 0.5 degrees plus a creep of 0.05 a
  // frame: 6.5 in all, counted negative because clockwise lowers the angle. Even speed 0 still
  // creeps by 1.5.
  const struct {
    float speed, degreesPerSecond;
  } kCases[] = {{0, 0}, {0.5f, 10}, {0.56f, 33.6f}, {0.95f, 114}};
  for (const auto& c : kCases) {
    const Ref<FerrisWheel> wheel = MakeWheel();
    wheel->SetSpeed(c.speed);
    play->Tappable.TurnOn();
    const float before = FrameAngle();
    Frame::Step(30);
    EXPECT_NEAR(FrameAngle() - before, -(c.degreesPerSecond * 0.5f + 0.05f * 30), 0.05f) << c.speed;
    DestroyNow(wheel->node());
  }
}

TEST_F(Wheel, PlayAndPauseTakeTurnsAndAStopSwingsTheBasketsBeforeTheWheelTurnsAgain) {
  const Ref<FerrisWheel> wheel = MakeWheel(1);
  play->Tappable.TurnOn();
  EXPECT_TRUE(play->Tappable.TouchParser->TouchBusy);
  EXPECT_FALSE(pause->Tappable.TouchParser->TouchBusy);
  Run(2);
  // The slot is a child of the turning frame, so its place is read after the run.
  const Vec3 slot = wheel->basketSlots[0]->Position();
  EXPECT_NEAR(basket->transform()->Position().x, slot.x, 1e-4f);
  EXPECT_NEAR(basket->transform()->Position().y, slot.y, 1e-4f);

  pause->Tappable.TurnOn();
  EXPECT_FALSE(play->Tappable.IsOn());
  EXPECT_FALSE(play->Tappable.TouchParser->TouchBusy);
  EXPECT_TRUE(pause->Tappable.TouchParser->TouchBusy);
  EXPECT_FALSE(basket->isActive);
  Run(0.5f);
  EXPECT_GT(std::abs(basket->transform()->Position().x - slot.x), 0.1f);  // Swung out sideways.
  play->Tappable.TurnOn();
  // Taken with play already on: 0.3 seconds later the angle must be the same, and only the further
  // second may lower it.
  const float angle = FrameAngle();
  Run(0.3f);
  EXPECT_FLOAT_EQ(FrameAngle(), angle);  // The swing ends first.
  Run(1);
  EXPECT_TRUE(basket->isActive);
  EXPECT_LT(FrameAngle(), angle);
}

}  // namespace
