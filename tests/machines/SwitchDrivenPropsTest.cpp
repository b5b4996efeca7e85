/*
 * Wires switches, taps or an eel to other machines and checks how those machines react. A scene is
 * set up while its main node is asleep, then activated and stepped, so that the machine starts
 * with its references in place. From there the tests turn a source on or off, or raise an event by
 * hand, let frames pass and read the machine's state. The eel's tank has a fixture of its own,
 * whose constructor leaves the tank running with the eel still outside.
 */
#include "engine/particles/ParticleSystem.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "machines/ElectricEel.h"
#include "machines/ElectricEelTank.h"
#include "machines/MinBrightnessController.h"
#include "machines/MultiTapReciever.h"
#include "machines/Sauna.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Yard.h"

namespace {

class SwitchDrivenProps : public Yard {
 protected:
  // The tests count on a new switch being off: the room is dark and a receiver's target is off
  // until Set turns something on.
  static Ref<EffectObject> MakeSwitch(const std::string& name) {
    const Ref<Node> node = Node::Create(name);
    return node->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
  }

  // Steps a frame after the switch, so the checks that follow also hold for machines that react
  // once per frame.
  static void Set(Ref<EffectObject> source, bool on) {
    on ? source->Tappable.TurnOn() : source->Tappable.TurnOff();
    Frame::Step();
  }
};

TEST_F(SwitchDrivenProps, ARoomBrightensWithEachLampThatIsOnAndIsDarkWithNone) {
  List<Ref<EffectObject>> lamps;
  for (int i = 0; i < 4; ++i) lamps.Add(MakeSwitch(fmt::format("Lamp{}", i)));
  const Ref<Node> room = Asleep("Room");
  const Ref<ComponentContainer> walls = room->AddComponent<ComponentContainer>();
  const Ref<SvgMeshInterface> mesh = room->AddComponent<SvgMeshInterface>();
  room->AddComponent<MinBrightnessController>([&](MinBrightnessController& made) {
    for (const Ref<EffectObject>& lamp : lamps) made.lightSwitches.Add({lamp});
    made.LitUpObject = walls;
  });
  room->SetActive(true);
  Frame::Step();
  // The index is the number of lamps on. One to four lamps follow 0.6 + 0.3 * on / 4, so two give
  // 0.6 + 0.15 = 0.75. With no lamp the value drops to 0, not to 0.6.
  const float expected[] = {0, 0.675f, 0.75f, 0.825f, 0.9f};
  EXPECT_FLOAT_EQ(mesh->minimumBrightness, expected[0]);
  for (int on = 1; on <= 4; ++on) {
    Set(lamps[on - 1], true);
    EXPECT_NEAR(mesh->minimumBrightness, expected[on], 1e-5f) << on << " lamps on";
  }
  for (const Ref<EffectObject>& lamp : lamps) Set(lamp, false);
  EXPECT_FLOAT_EQ(mesh->minimumBrightness, 0);
}

TEST_F(SwitchDrivenProps, AReceiverGoesOnWithTheFirstSourceAndOffOnlyWithTheLast) {
  const Ref<EffectObject> a = MakeSwitch("A"), b = MakeSwitch("B"), target = MakeSwitch("Target");
  const Ref<Node> node = Asleep("Receiver");
  // Both isRequiring flags keep their defaults here, so the test also pins what these mean: one
  // source is enough to turn the target on, and it goes off when none is left on.
  node->AddComponent<MultiTapReciever>([&](MultiTapReciever& made) {
    made.effectObjects = {a, b};
    made.tapTarget = target;
  });
  node->SetActive(true);
  Frame::Step();
  Set(a, true);
  EXPECT_TRUE(target->Tappable.IsOn());
  Set(b, true);
  // B still holds the target on, so the receiver has to look at its other sources when one goes
  // off.
  Set(a, false);
  EXPECT_TRUE(target->Tappable.IsOn());
  Set(b, false);
  EXPECT_FALSE(target->Tappable.IsOn());
}

TEST_F(SwitchDrivenProps, AReceiverThatNeedsAllOnWaitsForTheLastSource) {
  const Ref<EffectObject> a = MakeSwitch("A"), b = MakeSwitch("B"), target = MakeSwitch("Target");
  const Ref<Node> node = Asleep("Receiver");
  node->AddComponent<MultiTapReciever>([&](MultiTapReciever& made) {
    made.effectObjects = {a, b};
    made.tapTarget = target;
    made.isRequiringAllToBeOnToTurnOn = true;
    // With this flag off, a single source going off is enough: the target goes dark below while b
    // is still on.
    made.isRequiringAllToBeOffToTurnOff = false;
  });
  node->SetActive(true);
  Frame::Step();
  Set(a, true);
  EXPECT_FALSE(target->Tappable.IsOn());
  Set(b, true);
  EXPECT_TRUE(target->Tappable.IsOn());
  Set(a, false);
  EXPECT_FALSE(target->Tappable.IsOn());
}

TEST_F(SwitchDrivenProps, EachTapRaisesTheSaunasHeatAndStopsTheLastHeatsSteam) {
  FreshScene scene;
  const Ref<Node> buttonNode = Node::Create("Heat");
  const Ref<EffectObject> button =
      buttonNode->AddComponent<EffectObject>([](EffectObject& made) { made.StepTappable.Enabled = true; });
  // Does not start by itself, so steam that plays in the checks below was started by the sauna.
  const Ref<ParticleSystem> steam =
      Node::Create("Steam")->AddComponent<ParticleSystem>([](ParticleSystem& made) { made.PlayOnActivate = false; });
  const Ref<Node> stove = Node::Create("Stove");
  const Ref<Node> node = Asleep("Sauna");
  const Ref<Sauna> sauna = node->AddComponent<Sauna>([&](Sauna& made) {
    made.heatButton = button;
    // The frame shown is compared with the numeric value of the heat, so the order of the frames
    // and of the enum must agree.
    made.thermometerAnimator = AddAnimator(Node::Create("Thermometer", node), MakeSquaresAnimation(3));
    for (Sauna::SaunaHeatState heat :
         {Sauna::SaunaHeatState::Plesant, Sauna::SaunaHeatState::Hot, Sauna::SaunaHeatState::Scorching}) {
      // The three heats share one stove and one steam. The loop below still expects the old steam
      // to have stopped while the new one plays, so the sauna must run a separate particle system
      // for each heat.
      made.saunaStateEffects.Add({heat, CharacterExpression::Neutral, {{stove, steam}}});
    }
  });
  node->SetActive(true);
  Frame::Step();
  ASSERT_EQ(sauna->CurrentHeatState(), Sauna::SaunaHeatState::Plesant);
  // Three taps go once round the heats and end where they began.
  const Sauna::SaunaHeatState expected[] = {Sauna::SaunaHeatState::Hot, Sauna::SaunaHeatState::Scorching,
                                            Sauna::SaunaHeatState::Plesant};
  for (Sauna::SaunaHeatState heat : expected) {
    // Taken before the tap, because afterwards CurrentParticles() holds the new heat's steam.
    const Ref<ParticleSystem> before = sauna->CurrentParticles()[0];
    button->StepTappable.OnTapped.Raise();
    Frame::Step();
    EXPECT_EQ(sauna->CurrentHeatState(), heat);
    EXPECT_EQ(sauna->thermometerAnimator->CurrentFrame, static_cast<int>(heat));
    EXPECT_FALSE(before->IsPlaying());
    // An assertion that ends the test, since the next line needs index 0 to exist.
    ASSERT_EQ(sauna->CurrentParticles().Count(), 1);
    EXPECT_TRUE(sauna->CurrentParticles()[0]->IsPlaying());
  }
}

// A tank with three lights and an eel, both active but apart. The tests move the eel in and out by
// raising the surface's attach and detach events, so no real placement takes place.
class EelTank : public Yard {
 protected:
  EelTank() {
    const Ref<Node> node = Asleep("Tank");
    surface = node->AddComponent<ComponentContainer>();
    tank = node->AddComponent<ElectricEelTank>([&](ElectricEelTank& made) {
      made.powerupCurve = AnimationCurve::Linear({{0, 0}, {1, 1}});
      for (int i = 0; i < 3; ++i) made.powerupBarStates.Add(Node::Create(fmt::format("Light{}", i), node));
      const Ref<Node> party = Node::Create("Party", node);
      const Ref<CollisionArea> area = party->AddComponent<CollisionArea>();
      made.poolParty = party->AddComponent<ComponentContainer>([&](ComponentContainer& decoration) {
        decoration.DepthSorting.SortingType = DepthSort::SortType::Base;
        decoration.DepthSorting.SortArea = area;
      });
      made.panelBlipSound = Clip("blip");
      made.turnOffSound.Clip = Clip("party-over");
    });
    const Ref<Node> eelNode = Asleep("Eel");
    eel = eelNode->AddComponent<ComponentContainer>();
    eelNode->AddComponent<ElectricEel>();
    eelNode->SetActive(true);
    node->SetActive(true);
    Frame::Step();
  }

  Ref<ComponentContainer> surface, eel;
  Ref<ElectricEelTank> tank;
};

TEST_F(EelTank, AnEelInTheTankFillsTheBarInAboutThreeSecondsAndStartsAParty) {
  EXPECT_FALSE(tank->IsPoolParty());
  EXPECT_FALSE(tank->poolParty->node()->IsActiveInHierarchy());
  surface->OnAttachPost.Raise(eel);
  Frame::StepSeconds(3);
  // At three seconds the bar is in state 2 and the party has yet to begin; it begins within the
  // next half second.
  EXPECT_FALSE(tank->IsPoolParty());
  EXPECT_EQ(tank->CurrentPowerupState(), 2);
  Frame::StepSeconds(0.5f);
  EXPECT_TRUE(tank->IsPoolParty());
  EXPECT_TRUE(tank->poolParty->node()->IsActiveInHierarchy());
  EXPECT_EQ(sounds->Heard(), "blip blip blip");
  // The blips climb as the bar fills, so the third has a higher pitch than the first.
  EXPECT_LT(sounds->requests[0]->Pitch, sounds->requests[2]->Pitch);

  surface->OnDetachPost.Raise(eel);
  // Emptying is faster than filling: 1.1 seconds undo a charge that took more than three.
  Frame::StepSeconds(1.1f);
  EXPECT_FALSE(tank->IsPoolParty());
  EXPECT_EQ(tank->CurrentPowerupState(), 0);
  EXPECT_NE(sounds->Heard().find("party-over"), std::string::npos);
}

TEST_F(EelTank, ThingsOtherThanTheEelNeitherChargeNorDrainIt) {
  const Ref<ComponentContainer> duck = Make<ComponentContainer>("Duck");
  surface->OnAttachPost.Raise(duck);
  Frame::StepSeconds(1);
  EXPECT_FALSE(tank->EelIsInTheTank());
  // The duck leaves after the eel has come in, and no frame passes before the check. Presence must
  // therefore follow the eel's own events and change as they are raised.
  surface->OnAttachPost.Raise(eel);
  surface->OnDetachPost.Raise(duck);
  EXPECT_TRUE(tank->EelIsInTheTank());
}

}  // namespace
