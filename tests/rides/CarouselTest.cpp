/*
 * Runs a small carousel frame by frame and checks its speed settings, its start and stop, the
 * sounds it asks for and the parent each car hangs under. MakeCarousel hands the switch, parents,
 * cars and seats to the carousel while its node is asleep, then wakes it and steps one frame. From
 * there a test works the switch through its Tappable and reads progress, which goes from 0 to 1 in
 * a round and then starts over.
 */
#include "rides/AmusementParkCarousel.h"
#include "tests/rides/Fairground.h"

namespace {

class Carousel : public Fairground {
 protected:
  /// Two cars, with a ride car in the first only, on a track 2 wide and 1 high, with its front and back parents.
  Ref<AmusementParkCarousel> MakeCarousel(float progress = 0) {
    button = MakeSwitch("Play");
    const Ref<Node> node = Asleep("Carousel");
    const Ref<Node> back = Node::Create("Back", node);
    const Ref<Node> front = Node::Create("Front", node);
    for (Ref<Node> parent : {back, front}) {
      parent->AddComponent<ComponentContainer>(
          [](ComponentContainer& made) { made.DepthSorting.SortingType = DepthSort::SortType::Internal; });
    }
    const auto internal = [](ComponentContainer& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Internal;
    };
    List<Ref<ComponentContainer>> cars, seats;
    for (const char* name : {"CarOne", "CarTwo"}) {
      const Ref<ComponentContainer> car = Node::Create(name, back)->AddComponent<ComponentContainer>(internal);
      cars.Add(car);
      seats.Add(Node::Create("Seat", car->transform())->AddComponent<ComponentContainer>(internal));
    }
    rideCar = cars[0]->node()->AddComponent<AmusementRideCar>(
        [](AmusementRideCar& made) { made.velocityType = AmusementRideCar::VelocityTypeEnum::Disabled; });
    const Ref<CollisionArea> foot = AreaOn(node, {-2, 0}, {4, 0.2f});
    const Ref<AmusementParkCarousel> carousel = node->AddComponent<AmusementParkCarousel>([&](auto& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = foot;
      made.playButton = button;
      made.tracksSize = {2, 1};
      made.frontParent = front;
      made.backParent = back;
      made.cars = cars;
      made.carSeats = seats;
      made.loopSfx.Clip = Clip("carousel-loop");
      made.introSfx.Clip = Clip("ride-start");
      made.outtroSfx.Clip = Clip("ride-stop");
      // One second to gather speed keeps the runs short, so the Run(3) after the switch goes off
      // leaves time to come to rest.
      made.accelerationTime = 1;
      made.progress = progress;
    });
    node->SetActive(true);
    Frame::Step();
    return carousel;
  }

  Ref<EffectObject> button;
  Ref<AmusementRideCar> rideCar;
};

TEST_F(Carousel, TheSliderSetsHowOftenTheSeatsBobAndHowHighTheyRise) {
  const Ref<AmusementParkCarousel> carousel = MakeCarousel();
  // The top grows evenly, as 1 + 2 * value: 0.25 gives 1.5 and 0.75 gives 2.5. The frequency goes
  // in whole steps, still 3 at 0.25 and already 1 at 0.75, while the drift is 0 up to the middle
  // and 0.2 for the two highest settings.
  const struct {
    float value;
    int frequency;
    float top, drift;
  } kCases[] = {{0, 3, 1, 0}, {0.25f, 3, 1.5f, 0}, {0.5f, 2, 2, 0}, {0.75f, 1, 2.5f, 0.2f}, {1, 1, 3, 0.2f}};
  for (const auto& c : kCases) {
    carousel->UpdateNormalizedSpeed(c.value);
    EXPECT_EQ(carousel->verticalMovementFrequency, c.frequency) << c.value;
    EXPECT_FLOAT_EQ(carousel->seatMaxY, c.top) << c.value;
    EXPECT_FLOAT_EQ(carousel->verticalMovementOffsetMult, c.drift) << c.value;
  }
  // This is read after the last setting of 1, so the offset has to outlast the settings that
  // follow 0.5.
  EXPECT_FLOAT_EQ(carousel->verticalMovementOffset, kPi / 4);  // From the middle setting.
}

TEST_F(Carousel, ItRunsWhileItsButtonIsOnAndItsLoopFollowsItEvenWithoutASoundSource) {
  const Ref<AmusementParkCarousel> carousel = MakeCarousel();
  carousel->UpdateNormalizedSpeed(1);
  Run(3);  // Past the rocking of a stop, which is how a carousel that stands still begins.
  const float still = carousel->progress;
  Run(1);
  EXPECT_FLOAT_EQ(carousel->progress, still);
  button->Tappable.TurnOn();
  Run(1);
  // The loop's request got no source here, as with the sound muted: its pitch is left alone.
  EXPECT_TRUE(carousel->loopAudioParams);
  EXPECT_FALSE(carousel->loopAudioParams->Source);
  // Progress wraps at 1, so the plain difference can be negative. Going from 0.9 to 0.1 gives
  // -0.8, which Repeat turns into the 0.2 really travelled.
  EXPECT_GT(Repeat(carousel->progress - still, 1), 0.05f);
  // The carousel began with the rocking of a stop, yet no stop sound is in the list.
  EXPECT_EQ(sounds->Heard(), "ride-start carousel-loop");
  EXPECT_GT(rideCar->smoothedVelocity, 0);

  button->Tappable.TurnOff();
  // Long enough to slow down and finish rocking. After that progress must hold still and the seat
  // must be back at its lowest point.
  Run(3);
  const float stopped = carousel->progress;
  Run(1);
  EXPECT_FLOAT_EQ(carousel->progress, stopped);
  EXPECT_NEAR(carousel->carSeats[0]->transform()->LocalPosition().y, carousel->seatMinY, 0.01f);
}

TEST_F(Carousel, ACarPassingHalfWayGoesToTheFrontAndAtTheStartToTheBack) {
  // Starting just short of 0.5 brings the first car to its crossing soon after the start.
  const Ref<AmusementParkCarousel> carousel = MakeCarousel(0.45f);
  const Ref<Node> car = carousel->cars[0]->transform();
  EXPECT_EQ(car->Parent(), carousel->backParent);
  button->Tappable.TurnOn();
  while (carousel->progress < 0.5f) Frame::Step();
  EXPECT_EQ(car->Parent(), carousel->frontParent);
  EXPECT_EQ(carousel->cars[1]->transform()->Parent(), carousel->backParent);  // Half a round further: at 0.95.
  while (carousel->progress > 0.5f) Frame::Step();
  // Progress gets back to 0.5 or less by wrapping from 1 to 0, so the car has passed the start of
  // the round here.
  EXPECT_EQ(car->Parent(), carousel->backParent);
}

TEST_F(Carousel, ItsButtonStillStartsAndStopsItAfterItHasBeenSwitchedOffAndOn) {
  const Ref<AmusementParkCarousel> carousel = MakeCarousel();
  // The carousel goes off and on before the first press, so it must still be listening to the
  // button afterwards. No frame passes between a press and its check, so paused has to change
  // within the call.
  SwitchOffAndOn(carousel->node());
  button->Tappable.TurnOn();
  EXPECT_FALSE(carousel->paused);
  button->Tappable.TurnOff();
  EXPECT_TRUE(carousel->paused);
  // One start and one stop give exactly these three names in this order; a sound asked for twice
  // would fail the check.
  EXPECT_EQ(sounds->Heard(), "ride-start carousel-loop ride-stop");
}

}  // namespace
