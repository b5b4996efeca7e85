/*
 * Checks a washing machine and two sewing machines through their cycles of switching on, shaking
 * and coming to rest. The washer closes its drum, hides it, rattles, and gives it back on a tap or
 * when a save begins, so its tests probe the moments between these steps. The sewing machines move
 * a needle while they are on; one has its own switch, the other follows a prop on the same node.
 * Times are chosen to fall within or just after a phase, so a changed duration moves the checks
 * too.
 */
#include "machines/SewingMachine.h"
#include "machines/SewingMachineHD.h"
#include "machines/WashingMachine.h"
#include "objects/Container.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"
#include "placement/VTouch.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"

namespace {

class Laundry : public Yard {
 protected:
  /// A washer whose drum takes `closeTime` to close and rattles for `duration`.
  Ref<WashingMachine> Washer(float closeTime, float duration) {
    const Ref<Node> node = Asleep("Washer");
    node->AddComponent<TouchInputParser>();
    const Ref<Node> drum = Node::Create("Drum", node);
    drum->SetLocalPosition({0, 1, 0});
    const Ref<Container> contents =
        drum->AddComponent<Container>([&](Container& made) { made.MySaveState.ignoreSerialize = true; });
    const Ref<WashingMachine> washer = node->AddComponent<WashingMachine>([&](WashingMachine& made) {
      made.MySaveState.ignoreSerialize = true;
      made.Tappable.Enabled = true;
      made.Contents = contents;
      made.closeTime = closeTime;
      made.closeOffset = 0.5f;
      made.closeScale = 0.5f;
      made.duration = duration;
      made.ShakeTransform = Node::Create("Body", node);
    });
    node->SetActive(true);
    Frame::Step();
    return washer;
  }

  // Raises just the release, without a pick, and steps no frame, so the caller can look at the
  // state right after the tap.
  static void Tap(Ref<WashingMachine> washer) {
    VTouch touch;
    touch.Phase = TouchPhase::Ended;
    washer->GetComponent<TouchInputParser>()->OnRelease.Raise(touch, true);
  }
};

TEST_F(Laundry, AWashHidesTheDrumAfterItClosesAndATapWhileItClosesIsIgnored) {
  const Ref<WashingMachine> washer = Washer(1, 0);
  Tap(washer);
  Frame::StepSeconds(0.5f);
  Tap(washer);  // Ignored: the drum is still closing.
  EXPECT_TRUE(washer->Tappable.IsOn());
  EXPECT_TRUE(washer->GetComponent<TouchInputParser>()->TouchBusy);
  // 1.1 seconds after the first tap the closing is over: the drum is hidden and shrunk to
  // closeScale, the body rattles, and touches are let through again.
  Frame::StepSeconds(0.6f);
  EXPECT_FALSE(washer->Contents->node()->IsActiveSelf());
  EXPECT_FALSE(washer->Contents->IsEnabled());
  EXPECT_TRUE(washer->IsShaking());
  EXPECT_FALSE(washer->GetComponent<TouchInputParser>()->TouchBusy);
  EXPECT_NEAR(washer->Contents->transform()->LocalScale().x, 0.5f, 1e-4f);

  // This tap counts, as the washer is no longer busy. The drum needs its second to open before it
  // is back in place.
  Tap(washer);
  Frame::StepSeconds(1.1f);
  EXPECT_FALSE(washer->Tappable.IsOn());
  EXPECT_TRUE(washer->Contents->node()->IsActiveSelf());
  EXPECT_TRUE(washer->Contents->IsEnabled());
  EXPECT_NEAR(washer->Contents->transform()->LocalPosition().y, 1, 1e-4f);
}

TEST_F(Laundry, AWasherWhoseDrumDoesNotMoveTakesTheNextTapAtOnce) {
  const Ref<WashingMachine> washer = Washer(0, 0);
  Tap(washer);
  Frame::Step();
  EXPECT_TRUE(washer->IsShaking());
  // With no closing time there is no busy phase, so a tap one frame after the first already
  // switches the washer off.
  Tap(washer);
  Frame::Step();
  EXPECT_FALSE(washer->Tappable.IsOn());
  EXPECT_FALSE(washer->IsBusy());
}

TEST_F(Laundry, AWashOfAFixedDurationStopsRattlingButStaysOnUntilTappedOrSaved) {
  const Ref<WashingMachine> washer = Washer(1, 3);
  Tap(washer);
  Frame::StepSeconds(2);
  EXPECT_TRUE(washer->IsShaking());
  // 3.2 seconds after the tap the rattling has stopped, so the 3 seconds include the one the drum
  // takes to close. Counted from the end of the closing, they would last until 4.
  Frame::StepSeconds(1.2f);
  EXPECT_FALSE(washer->IsShaking());
  EXPECT_TRUE(washer->Tappable.IsOn());
  EXPECT_FALSE(washer->Contents->node()->IsActiveSelf()) << "The clothes stay in until the next tap";
  // The shaken body must return to its exact rest position and not stay wherever the last rattle
  // left it.
  EXPECT_EQ(washer->ShakeTransform->LocalPosition(), Vec3{});

  VimoSerialization::GoingToSaveVudizOutOfPlay.Raise(false);  // Still in the drum, shrunk, but no longer rattling.
  EXPECT_FALSE(washer->Tappable.IsOn());
  EXPECT_TRUE(washer->Contents->node()->IsActiveSelf());
  EXPECT_NEAR(washer->Contents->transform()->LocalPosition().y, 1, 1e-4f) << "saved as they went in";
  EXPECT_EQ(washer->Contents->transform()->LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(Laundry, ASaveDuringAWashGivesTheClothesBackAtOnce) {
  const Ref<WashingMachine> washer = Washer(1, 0);
  Tap(washer);
  Frame::StepSeconds(0.5f);
  // Comes halfway through the closing. The checks follow without a frame between, so the washer
  // has to undo everything inside the event itself, before the save goes on.
  VimoSerialization::GoingToSaveVudizOutOfPlay.Raise(false);
  EXPECT_FALSE(washer->Tappable.IsOn());
  EXPECT_FALSE(washer->IsBusy());
  EXPECT_TRUE(washer->Contents->node()->IsActiveSelf());
  EXPECT_TRUE(washer->Contents->IsEnabled());
  EXPECT_NEAR(washer->Contents->transform()->LocalPosition().y, 1, 1e-4f);
  EXPECT_EQ(washer->Contents->transform()->LocalScale(), (Vec3{1, 1, 1}));
  // Long enough for the rest of the closing to have run, had it not been cancelled with the
  // switch.
  Frame::StepSeconds(1);
  EXPECT_NEAR(washer->Contents->transform()->LocalPosition().y, 1, 1e-4f) << "The interrupted move is over";
}

TEST_F(Laundry, TheNeedleStrokesDownAndUpWhileItSewsAndStaysWhereItWasWhenItStops) {
  const Ref<Node> node = Asleep("Sewing");
  node->AddComponent<TouchInputParser>();
  const Ref<Node> needle = Node::Create("Needle", node);
  const Ref<SewingMachine> machine = node->AddComponent<SewingMachine>([&](SewingMachine& made) {
    made.MySaveState.ignoreSerialize = true;
    made.Tappable.Enabled = true;
    made.ShakeTransform = Node::Create("Body", node);
    made.Needle = needle;
    // The time of one stroke, down or up, so steps of half a second read the needle at the end of
    // each stroke.
    made.NeedleMovementTime = 0.5f;
  });
  node->SetActive(true);
  Frame::Step();
  machine->TurnOn();
  std::string strokes;
  for (int i = 0; i < 4; ++i) {
    Frame::StepSeconds(0.5f);
    strokes += fmt::format("{:.1f} ", needle->LocalPosition().y);
  }
  // The needle goes between -0.2 and 0.1, so it rises above the height of 0 it started from.
  // Rounding to one decimal absorbs small differences from the frame times.
  EXPECT_EQ(strokes, "-0.2 0.1 -0.2 0.1 ");
  // Half a stroke, so the machine is stopped with the needle on its way between the two ends.
  Frame::StepSeconds(0.25f);
  machine->TurnOff();
  const float stopped = needle->LocalPosition().y;
  Frame::StepSeconds(1);
  EXPECT_EQ(needle->LocalPosition().y, stopped);
  EXPECT_FALSE(machine->Tappable.IsOn());
}

TEST_F(Laundry, ASewingMachineOnAPropSewsWhileThePropIsOnAndStillSwitchesWithoutItsNeedle) {
  // Has to exist before the machines are built, since the missing needle is reported as they
  // start.
  LogCapture log;
  const auto machine = [](const char* name, bool withNeedle) {
    const Ref<Node> node = Asleep(name);
    node->AddComponent<TouchInputParser>();
    const Ref<EffectObject> prop = node->AddComponent<EffectObject>([](EffectObject& made) {
      made.MySaveState.ignoreSerialize = true;
      made.Tappable.Enabled = true;
    });
    const Ref<SewingMachineHD> sewing = node->AddComponent<SewingMachineHD>([&](SewingMachineHD& made) {
      made.effectObject = prop;
      made.ShakeTransform = Node::Create("Body", node);
      // Without this the needle stays unset, which must cost one logged error but not the
      // switching or the shaking.
      if (withNeedle) made.Needle = Node::Create("Needle", node);
      made.NeedleMovementTime = 0.5f;
    });
    node->SetActive(true);
    return sewing;
  };
  const Ref<SewingMachineHD> sewing = machine("Sewing", true), needless = machine("Needless", false);
  Frame::Step();
  ASSERT_EQ(log.errors, std::vector<std::string>{"Needless is missing it's needle!"});

  // Switches the props and not the machines, which have to follow them.
  for (Ref<SewingMachineHD> each : {sewing, needless}) each->effectObject->Tappable.TurnOn();
  Frame::StepSeconds(0.5f);
  EXPECT_TRUE(sewing->IsShaking() && needless->IsShaking());
  EXPECT_NEAR(sewing->Needle->LocalPosition().y, -0.2f, 1e-3f);
  EXPECT_NE(sewing->ShakeTransform->LocalPosition(), Vec3{});
  // No frame passes before the checks, so the machine must stop and put its body back as the prop
  // goes off.
  sewing->effectObject->Tappable.TurnOff();
  EXPECT_FALSE(sewing->IsShaking());
  EXPECT_EQ(sewing->ShakeTransform->LocalPosition(), Vec3{});
}

}  // namespace
