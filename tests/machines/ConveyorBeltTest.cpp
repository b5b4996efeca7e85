#include "machines/ConveyorBelt.h"
#include "machines/XRayConveyorBelt.h"
#include "placement/VudizSurface.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"

namespace {

using Speed = ConveyorBelt::SpeedEnum;
using Motion = ConveyorBelt::MotionEnum;

class Belts : public Yard {
 protected:
  /// A surface whose top is the line y = 0, from x 0 to `width`, at `x`.
  static Ref<VudizSurface> Top(const std::string& name, float x, float width) {
    const Ref<Node> node = Asleep(name);
    node->SetPosition({x, 0, 0});
    const Ref<CollisionArea> top = AreaOn(node, {0, -0.2f}, {width, 0.4f});
    const Ref<VudizSurface> surface = node->AddComponent<VudizSurface>([&](VudizSurface& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = top;
    });
    node->SetActive(true);
    return surface;
  }

  static Ref<Node> Point(const std::string& name, float x) {
    const Ref<Node> node = Node::Create(name);
    node->SetPosition({x, 0, 0});
    return node;
  }

  /// Two sections, from x 0 to 4 and from 4 to 8, that come round again at their ends; and a stop button.
  Ref<ConveyorBelt> Belt() {
    stop = Node::Create("Stop")->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
    first = Top("First", 0, 4);
    second = Top("Second", 4, 4);
    const Ref<Node> start = Point("Start", 0), middle = Point("Middle", 4), end = Point("End", 8);
    const Ref<Node> node = Asleep("Belt");
    const Ref<ConveyorBelt> belt = node->AddComponent<ConveyorBelt>([&](ConveyorBelt& made) {
      using enum ConveyorBelt::DirectionEnum;
      made.sections = {{start, middle, Right, Left, first}, {middle, end, Right, Left, second}};
      made.loopStartTransform = start;
      made.loopEndTransform = end;
      made.stopButtons = {stop};
    });
    node->SetActive(true);
    Frame::Step();
    return belt;
  }

  /// A thing on the first section at `x`, carried by `belt`.
  Ref<Item> Carried(Ref<ConveyorBelt> belt, float x) {
    const Ref<Node> node = Asleep("Crate", first->node());
    node->SetPosition({x, 0, 0});
    const Ref<Item> crate = ItemOn(node, AreaOn(node, {-0.25f, 0}, {0.5f, 0.5f}));
    node->SetActive(true);
    belt->StartMovingPostBounce(crate);
    return crate;
  }

  Ref<EffectObject> stop;
  Ref<VudizSurface> first, second;
};

TEST_F(Belts, SpeedButtonsSpeedUpTheirWayAndSlowDownAndReverseTheOther) {
  struct Case {
    std::string taps;  // u: forward button, d: backward button, one frame apart.
    Speed speed;
    Motion motion;
  };
  const Case cases[] = {
      {"", Speed::Slow, Motion::Forward},       // It starts by itself at its slowest.
      {"uu", Speed::Fast, Motion::Forward},     //
      {"uuu", Speed::Fast, Motion::Forward},    // No faster than fast.
      {"ud", Speed::Slow, Motion::Forward},     //
      {"udd", Speed::None, Motion::None},       // The other way's slowest tap stops it,
      {"uddd", Speed::Slow, Motion::Backward},  // and the next runs it that way.
      {"ddu", Speed::None, Motion::None},       // Back the other way likewise.
  };
  for (const Case& c : cases) {
    const Ref<ConveyorBelt> belt = Belt();
    for (char tap : c.taps) {
      tap == 'u' ? belt->SpeedUp() : belt->SpeedDown();
      Frame::Step();
    }
    EXPECT_EQ(belt->currentSpeed, c.speed) << c.taps;
    EXPECT_EQ(belt->motion, c.motion) << c.taps;
    EXPECT_EQ(stop->Tappable.IsOn(), c.speed == Speed::None) << c.taps << ": the stop button is lit while it stands";
    DestroyNow(belt->node());
  }
}

TEST_F(Belts, PowerComingBackResumesAtTheSlowestAndASpeedTapRestoresIt) {
  const Ref<ConveyorBelt> belt = Belt();
  belt->SpeedUp();
  belt->SpeedUp();
  belt->TogglePower(false);
  Frame::Step();
  EXPECT_EQ(belt->currentSpeed, Speed::None);
  EXPECT_TRUE(stop->Tappable.IsOn());
  belt->TogglePower(true);
  Frame::Step();
  EXPECT_EQ(belt->currentSpeed, Speed::Slow);
  EXPECT_EQ(belt->motion, Motion::Forward);

  belt->TogglePower(false);
  belt->SpeedUp();
  EXPECT_TRUE(belt->HasPower());
  EXPECT_EQ(belt->currentSpeed, Speed::Slow);
}

TEST_F(Belts, AThingGoesOnFromSectionToSectionAndComesRoundAtEitherEnd) {
  const Ref<ConveyorBelt> belt = Belt();
  const Ref<Item> crate = Carried(belt, 3);
  Frame::StepSeconds(2);  // Slow: a unit a second.
  EXPECT_EQ(crate->transform()->Parent(), second->node());
  EXPECT_NEAR(crate->transform()->Position().x, 5, 0.1f);
  belt->SpeedUp();
  belt->SpeedUp();
  Frame::StepSeconds(0.6f);  // Fast: past the end, and round to the start.
  EXPECT_EQ(crate->transform()->Parent(), first->node());
  EXPECT_LT(crate->transform()->Position().x, 3);
  EXPECT_EQ(belt->CarriedCount(), 1);

  for (int tap = 0; tap < 4; ++tap) {
    belt->SpeedDown();
    Frame::Step();
  }
  ASSERT_EQ(belt->motion, Motion::Backward);
  const float x = crate->transform()->Position().x;
  Frame::StepSeconds(x + 1);  // Back to the start, and round from the far end.
  EXPECT_EQ(crate->transform()->Parent(), second->node());
  EXPECT_NEAR(crate->transform()->Position().x, 7, 0.2f);
  EXPECT_FLOAT_EQ(crate->transform()->Position().y, 0);
}

TEST_F(Belts, AScannerBeltBlinksItsLightOnlyWhileSomethingIsInside) {
  const Ref<VudizSurface> surface = Top("Tray", 0, 10);
  const Ref<Node> node = Asleep("Scanner");
  const Ref<Node> light = Node::Create("Light", node);
  const Ref<Node> inside = Node::Create("Inside", node);
  inside->SetPosition({2, 0, 0});
  const Ref<XRayConveyorBelt> belt = node->AddComponent<XRayConveyorBelt>([&](XRayConveyorBelt& made) {
    made.Surface = surface;
    made.DestinationTransform = Point("Far", 8);
    made.Delay = 0;
    made.TriggerArea = AreaOn(inside, {0, 0}, {2, 1});
    made.WarningLightOverlay = light;
  });
  node->SetActive(true);
  const Ref<Node> bag = Asleep("Bag", surface->node());
  const Ref<Item> thing = ItemOn(bag, AreaOn(bag, {-0.25f, 0}, {0.5f, 0.5f}));
  bag->SetActive(true);
  Frame::Step();
  surface->DepthSorting.OnAttachPost.Raise(thing);

  Frame::StepSeconds(1);
  EXPECT_FALSE(belt->IsXRayScannerActive);
  EXPECT_FALSE(light->IsActiveSelf());
  std::set<bool> shown;
  for (int frame = 0; frame < 120; ++frame) {  // It passes through, at a unit a second.
    Frame::Step();
    if (belt->IsXRayScannerActive) shown.insert(light->IsActiveSelf());
  }
  EXPECT_EQ(shown, (std::set<bool>{false, true})) << "it blinks";
  Frame::StepSeconds(2);
  EXPECT_FALSE(belt->IsXRayScannerActive);
  EXPECT_FALSE(light->IsActiveSelf());
}

}  // namespace
