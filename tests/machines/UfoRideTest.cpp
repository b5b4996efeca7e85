/*
 * Drives a ride whose arm carries a seat round an axle, and checks its speed factor, its single
 * photo and its two buttons. MakeUfo builds the ride at rest; the tests then turn it by hand with
 * RotateRide, or press play and pause and let time run. Buttons turned on silently stand for a
 * restored scene, in which the ride changes state without start or stop sounds.
 */
#include "frame/MathUtils.h"
#include "machines/UfoRide.h"
#include "tests/rides/Fairground.h"

namespace {

class Ufo : public Fairground {
 protected:
  /// An arm whose seat hangs 5 to the right of its axle, turning at 90 degrees a second at full speed, with a run-up of
  /// a second and a swing-out of two.
  Ref<UfoRide> MakeUfo() {
    play = MakeSwitch("UfoPlay");
    pause = MakeSwitch("UfoPause");
    const Ref<Node> node = Asleep("Ufo");
    arm = Node::Create("Arm", node);
    const Ref<Node> slot = Node::Create("Slot", arm);
    slot->SetLocalPosition({5, 0, 0});
    // The seat is a child of the ride and not of the arm, so it does not turn with the arm: the
    // ride has to move it to the slot.
    seat = Node::Create("Saucer", node);
    const Ref<UfoRide> ufo = node->AddComponent<UfoRide>([&](UfoRide& made) {
      made.wheelFrame = arm;
      made.basketSlot = slot;
      made.couch = seat;
      made.playButton = play;
      made.pauseButton = pause;
      made.speed = 1;
      made.wobbleDuration = 2;
      made.startSfx = Clip("ride-start");
      made.stopSfx = Clip("ride-stop");
      made.loopSfx = Clip("ufo-loop");
    });
    node->SetActive(true);
    Frame::Step();
    return ufo;
  }

  float Angle() const { return Kelo::Utils::MathUtils::NormalizeAngle(arm->LocalEulerAngles().z); }

  Ref<EffectObject> play, pause;
  Ref<Node> arm, seat;
};

TEST_F(Ufo, TheArmRunsFastestOnItsWayDownAndTheSeatFollowsItsSlot) {
  const Ref<UfoRide> ufo = MakeUfo();
  // The angles lie a quarter turn apart. The factor is highest at 45 degrees, lowest opposite at
  // 225, and 1 halfway between.
  const struct {
    float angle, gravity;
  } kCases[] = {{45, 1.2f}, {225, 0.8f}, {135, 1}, {-45, 1}};
  for (const auto& c : kCases) {
    ufo->RotateRide(c.angle);
    EXPECT_NEAR(ufo->ComputeGravityModifier(), c.gravity, 1e-4f) << c.angle;
  }
  // A quarter turn takes the slot from (5, 0) to (0, 5).
  ufo->RotateRide(90);
  EXPECT_NEAR(seat->Position().x, 0, 1e-4f);
  EXPECT_NEAR(seat->Position().y, 5, 1e-4f);
}

TEST_F(Ufo, ARidePhotographsItsSeatOnceHighUpAndAPauseSwingsTheArmOutToAStop) {
  const Ref<UfoRide> ufo = MakeUfo();
  ufo->RotateRide(0);
  // The flag already reads true before a ride, which holds back a photo; play clears it.
  EXPECT_TRUE(ufo->photoTaken) << "none before play";
  Run(3);
  EXPECT_NEAR(Angle(), 0, 1e-4f) << "it stands still before play";

  play->Tappable.TurnOn();
  EXPECT_TRUE(play->Tappable.TouchParser->TouchBusy);
  EXPECT_FALSE(ufo->photoTaken);
  while (seat->Position().y <= 4.32f) Frame::Step();
  // The loop above ends with the arm near 60 degrees, where the seat is 5 * sin(60) = 4.33 high.
  // One more frame lets the ride notice.
  Frame::Step();
  EXPECT_TRUE(ufo->photoTaken);

  pause->Tappable.TurnOn();
  EXPECT_FALSE(play->Tappable.IsOn());
  EXPECT_FALSE(play->Tappable.TouchParser->TouchBusy);
  const float paused = Angle();
  Run(0.5f);
  EXPECT_NE(Angle(), paused) << "it swings out";
  // 2.1 seconds after the pause the swing of two seconds is over, so the angle must no longer
  // change.
  Run(1.6f);
  const float rested = Angle();
  Run(1);
  EXPECT_FLOAT_EQ(Angle(), rested);
}

TEST_F(Ufo, RestoredButtonsSetTheRideGoingOrStopItWithoutTheirSounds) {
  const Ref<UfoRide> ufo = MakeUfo();
  play->Tappable.TurnOn(/*silently=*/true);
  EXPECT_TRUE(ufo->isActive);
  pause->Tappable.TurnOn(/*silently=*/true);
  EXPECT_FALSE(ufo->isActive);
  const float rested = Angle();
  Run(1);
  EXPECT_FLOAT_EQ(Angle(), rested) << "nor does a restored stop swing";
  // One loop and nothing else: the silent play left out the start sound and the silent pause the
  // stop sound.
  EXPECT_EQ(sounds->Heard(), "ufo-loop");
  play->Tappable.TurnOn();
  EXPECT_EQ(sounds->Heard(), "ufo-loop ride-start ufo-loop");
}

}  // namespace
