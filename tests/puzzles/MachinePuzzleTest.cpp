/*
 * Presses the buttons of a machine and checks the lamps, sounds, door, fan, gauges and bulbs that
 * depend on them. The number of buttons that are on decides the layer of sound, and all three
 * together open the glass door. The lever acts apart from the buttons: turned off, it starts the
 * bulbs and holds back the sparkles. Fan and gauge change gradually, so their tests step time and
 * compare angles.
 */
#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimator.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/scenery/SceneObject.h"
#include "puzzles/MachinePuzzle.h"
#include "tests/puzzles/Props.h"

namespace {

/// A machine of three buttons with their lamps and gauges, a fan, a glass door and a lever for its bulbs.
class ButtonMachine : public PuzzleYard {
 protected:
  ButtonMachine() {
    const List<Ref<MeshAnimationAsset>> looks = Animations({"bulbs"}, 3);
    for (int i = 0; i < 3; ++i) {
      // Button and lamp of the same index end up in the same puzzle piece, so the tests can look
      // up a lamp by its button's number.
      buttons.Add(Switch<SceneLamp>(fmt::format("Button{}", i)));
      lamps.Add(Switch<SceneLamp>(fmt::format("Lamp{}", i)));
    }
    door = Switch<SceneObject>("Door");
    // The lever starts on, the position in which the bulbs rest and the sparkles may play.
    lever = Switch<SceneObject>("Lever", true);
    fan = Node::Create("Fan");
    sparkles = Node::Create("Sparkles")->AddComponent<ParticleSystem>([](ParticleSystem& made) {
      // Without this the sparkles could start by themselves, and the checks on emission would say
      // nothing about the machine.
      made.PlayOnActivate = false;
    });
    bulbs = AddAnimator(Node::Create("Bulbs"), looks[0]);
    const Ref<Node> node = Asleep("Machine");
    machine = node->AddComponent<MachinePuzzle>([&](MachinePuzzle& made) {
      for (int i = 0; i < 3; ++i) {
        // Adds an empty piece first and then fills it in place through Last().
        made.PuzzlePieces.Add({});
        made.PuzzlePieces.Last().Button = buttons[i];
        made.PuzzlePieces.Last().Lamp = lamps[i];
        made.PuzzlePieces.Last().Gauge = Node::Create(fmt::format("Gauge{}", i), node);
      }
      made.WhileOnAudio_1 = Clip("hum");
      made.WhileOnAudio_2 = Clip("layer2");
      made.WhileOnAudio_3 = Clip("layer3");
      Sounds(made.OnStartAudio, "start");
      Sounds(made.OnStopAudio, "stop");
      made.WhileOnAudio.Enabled = true;
      made.ExtraWhileOnAudio.Enabled = true;
      made.GlassDoor = door;
      made.Lever = lever;
      made.MyBiggestFan = fan;
      made.OnFinishedParticles = sparkles;
      made.LightStringAnimator = bulbs;
    });
    node->SetActive(true);
    Frame::Step();
  }

  // Sets the starting state before the node wakes, so the prop does not have to be switched
  // afterwards.
  template <class T>
  static Ref<T> Switch(const std::string& name, bool on = false) {
    const Ref<Node> node = Asleep(name);
    const Ref<T> made = node->AddComponent<T>([on](T& prop) {
      prop.Tappable.Enabled = true;
      prop.Tappable.State = TappableObject::StateOf(on);
    });
    node->SetActive(true);
    return made;
  }

  // Switches with sound and steps one frame, in which the machine notices the change.
  void Press(int button, bool on) {
    on ? buttons[button]->Tappable.TurnOn() : buttons[button]->Tappable.TurnOff();
    Frame::Step();
  }

  List<Ref<SceneLamp>> buttons, lamps;
  Ref<SceneObject> door, lever;
  Ref<Node> fan;
  Ref<ParticleSystem> sparkles;
  Ref<MeshAnimator> bulbs;
  Ref<MachinePuzzle> machine;
};

TEST_F(ButtonMachine, EachButtonAddsALayerOfSoundAndAllThreeOpenTheDoor) {
  // The sounds are those new since the step before. Going from three buttons to two starts layer2
  // again, while going from two to one starts nothing new, hence the empty string.
  const struct {
    int button;
    bool on;
    std::string heard;
    bool open;
  } kSteps[] = {
      {0, true, "start hum", false}, {1, true, "layer2", false}, {2, true, "layer3", true},
      {2, false, "layer2", false},   {1, false, "", false},      {0, false, "stop", false},
  };
  // Discards whatever was heard during the setup, so the first row is compared with its own sounds
  // alone.
  HeardSince();
  for (const auto& step : kSteps) {
    Press(step.button, step.on);
    EXPECT_EQ(HeardSince(), step.heard) << step.button << step.on;
    EXPECT_EQ(door->Tappable.IsOn(), step.open) << step.button << step.on;
    EXPECT_EQ(lamps[step.button]->Tappable.IsOn(), step.on);
    EXPECT_EQ(sparkles->IsEmitting(), step.open);
  }
}

TEST_F(ButtonMachine, AMachineLeftRunningStartsAgainAtOnce) {
  for (Ref<SceneLamp> button : buttons) button->Tappable.TurnOn(true);  // As their records left them.
  Frame::Step();
  EXPECT_EQ(machine->activeAmount, 3);
  EXPECT_TRUE(door->Tappable.IsOn());
}

TEST_F(ButtonMachine, TheFanSpeedsUpOverTwoSecondsAndTheGaugeSwingsUpWithinOne) {
  // Returns how far the fan turned in one frame. Adding 360 before the remainder handles the wrap:
  // from 359 to 2 gives (2 - 359 + 360) mod 360 = 3.
  const auto fanStep = [&] {
    const float was = fan->LocalEulerAngles().z;
    Frame::Step();
    return std::fmod(fan->LocalEulerAngles().z - was + 360, 360.f);
  };
  EXPECT_NEAR(fanStep(), 0.5f, 0.01f);
  Press(0, true);
  // One frame after the press the fan is still near its idle 0.5 degrees a frame; after two
  // seconds it makes 3.
  EXPECT_LT(fanStep(), 1);
  Frame::StepSeconds(2);
  EXPECT_NEAR(fanStep(), 3, 0.01f);

  const Ref<Node> gauge = machine->PuzzlePieces[0].Gauge;
  // Brings the angle into the range from -180 to 180 so it can be compared with a signed one: 350
  // becomes 530 mod 360 - 180 = -10.
  const float angle = std::fmod(gauge->LocalEulerAngles().z + 180, 360.f) - 180;
  // The gauge flickers up to 5 degrees to either side, and the extra 0.01 absorbs rounding.
  EXPECT_NEAR(angle, MachinePuzzle::GaugeAngle(1), 5.01f) << "flickering about 28 degrees";
  Press(0, false);
  Frame::StepSeconds(1.1f);
  EXPECT_NEAR(gauge->LocalEulerAngles().z, MachinePuzzle::GAUGE_START_ROTATION, 0.01f);
}

TEST_F(ButtonMachine, TheLeverOffLightsTheBulbsAndKeepsTheSparklesOff) {
  // With all three on and the door open, the lever is the one thing left that can keep the
  // sparkles off.
  for (int i = 0; i < 3; ++i) Press(i, true);
  ASSERT_TRUE(door->Tappable.IsOn());
  EXPECT_FALSE(bulbs->IsPlaying());
  lever->Tappable.TurnOff();
  Frame::Step();
  EXPECT_TRUE(bulbs->IsPlaying());
  EXPECT_FALSE(sparkles->IsEmitting()) << "even with the door open";
  lever->Tappable.TurnOn();
  Frame::Step();
  EXPECT_FALSE(bulbs->IsPlaying());
  // The bulbs are put back to their first frame, not merely halted where they were.
  EXPECT_EQ(bulbs->CurrentFrame, 0);
}

}  // namespace
