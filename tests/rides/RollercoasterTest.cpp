/*
 * Checks a roller coaster whose cars go round a loop made of a front and a back rail. The first
 * tests try `CarPosition` alone on two segmented lines, and the later ones build the whole ride
 * from splines and read its `carPositions`. A place in the loop is one distance from the start,
 * wrapped at 14.8, and the rail a car is on follows from it. The ride's button and slider are also
 * tried across switching the ride off and on.
 */
#include "engine/animation/Spline.h"
#include "rides/AmusementParkRollercoaster.h"
#include "tappables/InputSlider.h"
#include "tests/rides/Fairground.h"

namespace {

using Kelo::Misc::LineSegment;
using Kelo::Misc::SegmentedLine;

/// A front rail of 10 to the right and a back rail of 10 back to the left, a unit higher.
SegmentedLine Straight(Vec3 from, Vec3 to) {
  // Each piece ends at the fraction where the next one begins, so the line has no gaps, and the
  // tenth ends exactly at `to`.
  std::vector<LineSegment> pieces;
  for (int i = 0; i < 10; ++i)
    pieces.emplace_back(from + (to - from) * (i / 10.f), from + (to - from) * ((i + 1) / 10.f));
  return SegmentedLine(std::move(pieces));
}

// The back rail starts above the end of the front one and ends above its start, so both seams have
// a gap of one unit in height and none in width.
const SegmentedLine kFront = Straight({0, 0, 0}, {10, 0, 0});
const SegmentedLine kBack = Straight({10, 1, 0}, {0, 1, 0});

class Rollercoaster : public Fairground {
 protected:
  /// Three cars on the two straight rails, with these distances loaded from a save.
  Ref<AmusementParkRollercoaster> MakeRide(std::optional<List<float>> loaded, Ref<EffectObject> button = {},
                                           Ref<InputSlider> slider = {}) {
    const Ref<Node> node = Asleep("Coaster");
    const Ref<CollisionArea> foot = AreaOn(node, {-1, 0}, {2, 0.2f});
    // Makes one rail: a node under the ride that serves both as the parent of the cars on it and
    // as the holder of its spline.
    const auto rail = [&](const char* name, Vec3 from, Vec3 to) {
      const Ref<Node> parent = Node::Create(name, node);
      parent->AddComponent<ComponentContainer>(
          [](ComponentContainer& made) { made.DepthSorting.SortingType = DepthSort::SortType::Internal; });
      const Ref<engine::Spline> spline =
          parent->AddComponent<engine::Spline>([&](engine::Spline& made) { made.Points = {from, to}; });
      return AmusementParkRollercoaster::RailStruct{.ParentTransform = parent, .Spline = spline};
    };
    const auto front = rail("Front", {0, 0, 0}, {10, 0, 0});
    const auto back = rail("Back", {10, 1, 0}, {0, 1, 0});
    List<Ref<ComponentContainer>> cars;
    for (int i = 0; i < 3; ++i) {
      // All three cars begin under the front rail, so a car found under the back one was moved
      // there by the ride.
      cars.Add(
          Node::Create("Car", front.ParentTransform)->AddComponent<ComponentContainer>([](ComponentContainer& made) {
            made.DepthSorting.SortingType = DepthSort::SortType::Internal;
          }));
    }
    const Ref<AmusementParkRollercoaster> ride =
        node->AddComponent<AmusementParkRollercoaster>([&](AmusementParkRollercoaster& made) {
          made.DepthSorting.SortingType = DepthSort::SortType::Base;
          made.DepthSorting.SortArea = foot;
          made.frontRail = front;
          made.backRail = back;
          made.cars = cars;
          // An empty optional means that nothing was saved, which differs from a list that is too
          // short.
          made.loadedCarsDistFromStart = loaded;
          made.playButton = button;
          made.speedController = slider;
          made.minSpeed = 1;
          made.maxSpeed = 5;
        });
    node->SetActive(true);
    Frame::Step();
    return ride;
  }

  /// A vertical slider of one unit, its handle at the bottom.
  static Ref<InputSlider> MakeSlider() {
    const Ref<Node> node = Asleep("Slider");
    const Ref<Node> handle = Node::Create("Handle", node);
    handle->SetPosition({0, -0.5f, 0});
    const Ref<InputSlider> slider = node->AddComponent<InputSlider>([&](InputSlider& made) {
      made.sliderHandle = handle;
      made.direction = InputSlider::SliderDirection::Vertical;
    });
    node->SetActive(true);
    return slider;
  }
};

TEST_F(Rollercoaster, ACarIsPlacedByItsDistanceWrappedIntoTheLoop) {
  // Each rail adds 7.4 to the loop, so 7.4 is the start of the back rail and 8 lies 0.6 along it.
  // 14.8 is the start again, and -1 wraps to 13.8, which is 6.4 along the back rail.
  const struct {
    float distance;
    bool onBack;
    float rearFromStart;
  } kCases[] = {{0, false, 0}, {7.4f, true, 0}, {8, true, 0.6f}, {14.8f, false, 0}, {-1, true, 6.4f}};
  for (const auto& c : kCases) {
    const CarPosition car(kFront, kBack, c.distance);
    EXPECT_EQ(car.IsOn2ndPath(), c.onBack) << c.distance;
    EXPECT_NEAR(car.rearWheelPosition.GetDistanceFromStart(), c.rearFromStart, 1e-4f) << c.distance;
    EXPECT_NEAR(car.frontWheelPosition.GetDistanceFromStart() - car.rearWheelPosition.GetDistanceFromStart(),
                CarPosition::CAR_WIDTH, 1e-4f);
  }
}

TEST_F(Rollercoaster, ACarCrossingASeamGoesOnOverTheOtherRailByWhatWasLeft) {
  // 7 + 1 = 8 passes the seam at 7.4. From 7, a move of 8 makes 15, which passes the wrap at 14.8
  // as well and leaves the car 0.2 along the front rail.
  CarPosition car(kFront, kBack, 7);
  EXPECT_TRUE(car.Move(1));
  EXPECT_TRUE(car.IsOn2ndPath());
  EXPECT_NEAR(car.GetDistanceFromStart(), 8, 1e-4f);
  CarPosition far(kFront, kBack, 7);
  EXPECT_FALSE(far.Move(8));  // Over both seams: back on the front rail.
  EXPECT_FALSE(far.IsOn2ndPath());
  // Near a seam, the car is drawn half the way over the gap between the rails.
  const CarPosition atSeam(kFront, kBack, 0);
  // The gap at the seam is one unit high, so half of it is 0.5. At 3 the car is far from both
  // seams and is not shifted at all.
  EXPECT_NEAR(atSeam.ComputeRailTransitionOffset(1).y, 0.5f, 1e-4f);
  EXPECT_NEAR(CarPosition(kFront, kBack, 3).ComputeRailTransitionOffset(1).y, 0, 1e-4f);
}

TEST_F(Rollercoaster, CarsMissingFromASavedListTakeTheirOwnSpacing) {
  const Ref<AmusementParkRollercoaster> ride = MakeRide(List<float>{2});
  ASSERT_EQ(ride->carPositions.Count(), 3);
  // The list holds only the first car's distance. The others take their index times a third of the
  // two rails together: with rails of 10 that is 6.67 and 13.33, and the last is past 7.4 and so
  // belongs to the back rail.
  const float spacing = (ride->frontRailPath.TotalLength + ride->backRailPath.TotalLength) / 3;
  EXPECT_NEAR(ride->carPositions[0].GetDistanceFromStart(), 2, 1e-3f);
  EXPECT_NEAR(ride->carPositions[1].GetDistanceFromStart(), spacing, 1e-3f);
  EXPECT_NEAR(ride->carPositions[2].GetDistanceFromStart(), Repeat(2 * spacing, 14.8f), 1e-3f);
  EXPECT_EQ(ride->cars[2]->transform()->Parent(), ride->backRail.ParentTransform);
}

TEST_F(Rollercoaster, ItsButtonAndSliderStillWorkAfterTheRideIsSwitchedOffAndOn) {
  const Ref<EffectObject> button = MakeSwitch("Button");
  const Ref<InputSlider> slider = MakeSlider();
  const Ref<AmusementParkRollercoaster> ride = MakeRide(std::nullopt, button, slider);
  ASSERT_TRUE(ride->paused);
  // Two rounds, so that the wiring has to survive being taken down and put up more than once.
  for (int round = 0; round < 2; ++round) SwitchOffAndOn(ride->node());
  button->Tappable.TurnOn();
  EXPECT_FALSE(ride->paused);
  slider->SetSliderValue(1);
  EXPECT_FLOAT_EQ(ride->playingSpeed, 5);
  // At the full speed of 5, half a second is worth up to 2.5 units, while the lowest speed of 1
  // would give only 0.5. Asking for more than 1 shows that the slider's speed is the one in use.
  const float before = ride->carPositions[0].GetDistanceFromStart();
  Run(0.5f);
  EXPECT_GT(ride->carPositions[0].GetDistanceFromStart(), before + 1);
  button->Tappable.TurnOff();
  EXPECT_TRUE(ride->paused);
}

TEST_F(Rollercoaster, ASwitchOfItsButtonWhileTheRideWasOffIsTakenUpWhenItIsBack) {
  const Ref<EffectObject> button = MakeSwitch("Button");
  const Ref<AmusementParkRollercoaster> ride = MakeRide(std::nullopt, button);
  // The ride is inactive when its button turns on, so it has to read the button's state when it
  // wakes.
  ride->node()->SetActive(false);
  button->Tappable.TurnOn();
  ride->node()->SetActive(true);
  Frame::Step();
  EXPECT_FALSE(ride->paused);
}

}  // namespace
