/*
 * Sends the seat of a zip line built in code from end to end by switching its button, and checks
 * where it is after given times. MakeZipLine also fills in the button and the swing, so a test has
 * to call it before it touches either.
 */
#include "frame/MathUtils.h"
#include "rides/AmusementParkRollercoasterCar.h"
#include "rides/TreeHouseZipLine.h"
#include "tests/rides/Fairground.h"

namespace {

class ZipLine : public Fairground {
 protected:
  /// A cable from (0, 5) to (10, 5) that sags by 1 in the middle, and one button.
  Ref<TreeHouseZipLine> MakeZipLine() {
    button = MakeSwitch("Button");
    const Ref<Node> node = Asleep("Zip line");
    const Ref<Node> leftEnd = Node::Create("Left", node);
    leftEnd->SetLocalPosition({0, 5, 0});
    const Ref<Node> rightEnd = Node::Create("Right", node);
    rightEnd->SetLocalPosition({10, 5, 0});
    const Ref<Node> seat = Node::Create("Seat", node);
    seat->SetLocalPosition({0, 5, 0});
    swing = seat->AddComponent<AmusementParkRollercoasterCar>(
        [&](AmusementParkRollercoasterCar& made) { made.movingPart = seat; });
    const Ref<TreeHouseZipLine> zipLine = node->AddComponent<TreeHouseZipLine>([&](TreeHouseZipLine& made) {
      made.buttons = {button};
      // Height added along the way: halfway the seat is at 5 - 1 = 4, under the 4.2 that the test
      // allows.
      made.zipLineCurve = AnimationCurve{{0, 0}, {0.5f, -1}, {1, 0}};
      made.leftPos = leftEnd;
      made.rightPos = rightEnd;
      made.seat = seat;
      made.zipLineSfx.Clip = Clip("zip-whizz");
    });
    node->SetActive(true);
    Frame::Step();
    return zipLine;
  }

  Ref<EffectObject> button;
  Ref<AmusementParkRollercoasterCar> swing;
};

TEST_F(ZipLine, EachSwitchOfAButtonSendsTheSeatToTheOtherEndInAboutASecond) {
  const Ref<TreeHouseZipLine> zipLine = MakeZipLine();
  button->Tappable.TurnOn();
  EXPECT_EQ(zipLine->currentSide, TreeHouseZipLine::SideEnum::Right);
  Run(0.5f);
  EXPECT_NEAR(zipLine->seat->Position().x, 5, 0.2f);
  EXPECT_LT(zipLine->seat->Position().y, 4.2f);  // The cable sags.
  // An angle may be reported from 0 to 360, so 355 has to be read as -5 before its size is
  // checked.
  EXPECT_LE(std::abs(Kelo::Utils::MathUtils::NormalizeAngle(zipLine->seat->LocalEulerAngles().z)), 5.01f);
  EXPECT_GT(Length(swing->speed), 0);
  button->Tappable.TurnOff();  // Under way: nothing.
  Run(0.6f);
  EXPECT_FALSE(zipLine->isPlaying);
  EXPECT_FLOAT_EQ(zipLine->moveDelta, 1);

  // The button is off already from the ignored switch, yet this call still starts a ride: the zip
  // line goes by the event, not by a change of state.
  button->Tappable.TurnOff();
  EXPECT_EQ(zipLine->currentSide, TreeHouseZipLine::SideEnum::Left);
  Run(1.1f);
  EXPECT_FLOAT_EQ(zipLine->moveDelta, 0);
  // One sound for each ride, none for the switch under way.
  EXPECT_EQ(sounds->Heard(), "zip-whizz zip-whizz");
}

TEST_F(ZipLine, ARestoredButtonSendsNobody) {
  const Ref<TreeHouseZipLine> zipLine = MakeZipLine();
  button->Tappable.TurnOn(/*silently=*/true);
  Run(1);
  EXPECT_FALSE(zipLine->isPlaying);
  EXPECT_FLOAT_EQ(zipLine->moveDelta, 0);
}

}  // namespace
