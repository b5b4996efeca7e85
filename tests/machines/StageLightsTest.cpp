/*
 * Checks a group of show machines: a decoration switcher, a dance floor, a coloured spotlight rig,
 * a studio curtain and a pixel disco floor. Each test builds its own machine asleep, fills in its
 * parts and wakes it, then works it through the events its parts raise and lets time pass. The
 * results are read from what a player would see, such as colours, alphas, active nodes and
 * material properties. Several checks are paired, one just before a fade, delay or move is over
 * and one after it.
 */
#include "behaviours/MeshFader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/Screen.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "machines/ArcadeRadioDancefloor.h"
#include "machines/ColoredSpotlightController.h"
#include "machines/DanceStudioBackgroundCurtain.h"
#include "machines/DecorController.h"
#include "machines/DiscoPixelPartyManager.h"
#include "placement/TouchInputParser.h"
#include "presentation/light/PlaysetLitObject.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/light/SceneLighting.h"
#include "tappables/IncreaseDecreaseTapper.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Yard.h"

namespace {

class StageLights : public Yard {
 protected:
  // Makes a prop that is both a switch that stays on or off and a plain button, so that it serves
  // as a decoration, a power switch or a curtain button. `on` is set before it wakes, as a
  // restored state would be.
  static Ref<EffectObject> Switch(const std::string& name, bool on = false) {
    const Ref<Node> node = Asleep(name);
    const Ref<EffectObject> made = node->AddComponent<EffectObject>([&](EffectObject& prop) {
      prop.Tappable.Enabled = true;
      prop.Tappable.State = TappableObject::StateOf(on);
      prop.StatelessTappable.Enabled = true;
    });
    node->SetActive(true);
    return made;
  }
};

TEST_F(StageLights, TheDecorSwitcherTakesOverARestoredDecorationAndRestsItsButtonsAfterEachStep) {
  List<Ref<EffectObject>> decor;
  // Only decoration 2 starts on, to match the buttons' step of 2 below.
  for (int i = 0; i < 4; ++i) decor.Add(Switch(fmt::format("Decor{}", i), i == 2));
  const Ref<Node> node = Asleep("Switcher");
  const Ref<TouchInputParser> left = Node::Create("Left", node)->AddComponent<TouchInputParser>();
  const Ref<TouchInputParser> right = Node::Create("Right", node)->AddComponent<TouchInputParser>();
  const Ref<IncreaseDecreaseTapper> buttons =
      node->AddComponent<IncreaseDecreaseTapper>([&](IncreaseDecreaseTapper& made) {
        made.StepTappable.Enabled = true;
        made.StepTappable.CurrentFrame = 2;  // As a save leaves it.
        made.TouchParsersIncrease = {right};
        made.TouchParsersDecrease = {left};
      });
  node->AddComponent<DecorController>([&](DecorController& made) {
    made.leftRightButtons = buttons;
    made.decorObjects = decor;
    // Place 1 is emptied both in the test's list and in the controller's, so it stands for a step
    // without a decoration.
    decor[1] = {};
    made.decorObjects[1] = {};
    made.switchDelay = 0.5f;
  });
  node->SetActive(true);
  Frame::Step();
  const auto shown = [&] {
    std::string on;
    // Place 1 is left out because it holds no object to ask; the three digits stand for places 0,
    // 2 and 3.
    for (int i : {0, 2, 3}) on += decor[i]->Tappable.IsOn() ? "1" : "0";
    return on;
  };
  // The step is set before the event, as the listener takes the new place from it. Here 2 becomes
  // 3, so decoration 2 must go off although the controller never switched it on itself.
  buttons->StepTappable.CurrentFrame = 3;
  buttons->StepTappable.OnTapped.Raise();
  EXPECT_EQ(shown(), "001") << "the restored decoration goes off";
  EXPECT_TRUE(left->TouchBusy && right->TouchBusy);
  // Just over the switchDelay of 0.5 s, after which both buttons are free again.
  Frame::StepSeconds(0.6f);
  EXPECT_FALSE(left->TouchBusy || right->TouchBusy);
  buttons->StepTappable.CurrentFrame = 1;
  buttons->StepTappable.OnTapped.Raise();
  EXPECT_EQ(shown(), "000") << "a step to an empty place shows nothing";
}

TEST_F(StageLights, TheDanceFloorLightsTheTilesToTheSongsTempoAndADarkSongLeavesThemDark) {
  const Ref<Node> node = Asleep("Floor");
  List<Ref<MeshFader>> tiles;
  List<Ref<SvgMeshInterface>> looks;
  for (int i = 0; i < 4; ++i) {
    const Ref<Node> tile = Node::Create(fmt::format("Tile{}", i), node);
    looks.Add(tile->AddComponent<SvgMeshInterface>());
    tiles.Add(tile->AddComponent<MeshFader>([&](MeshFader& made) {
      made.svgs = {looks.Last()};
      // So fast a fade is over well within one beat, so a tile is clearly on or off when it is
      // counted.
      made.fadeSpeed = 100;
    }));
  }
  const Ref<Node> radioNode = Asleep("Radio");
  const Ref<Item> radio =
      ItemOn(radioNode, AreaOn(radioNode, {0, 0}, {1, 1}), [](Item& made) { made.StepTappable.Enabled = true; });
  radioNode->SetActive(true);
  node->AddComponent<ArcadeRadioDancefloor>([&](ArcadeRadioDancefloor& made) {
    made.radio = radio;
    // One entry for each step of the radio: step 0 is a song with a beat every 0.5 s, and step 1
    // is the dark one.
    made.settings = {{0.5f, 1}, {0, 0}};
    made.tiles = tiles;
  });
  node->SetActive(true);
  const auto lit = [&] {
    int count = 0;
    // Half alpha is the line between a lit tile and a dark one.
    for (const Ref<SvgMeshInterface>& look : looks) count += look->color.a > 0.5f;
    return count;
  };
  for (int change = 0; change < 5; ++change) {
    Frame::StepSeconds(0.5f);
    // A count of 2 needs two different tiles, as one tile picked twice would count once.
    EXPECT_EQ(lit(), 2) << "two different tiles at each beat";
  }
  // The step goes first and the event after it, so the floor finds the dark song when it is told
  // of the tap.
  radio->StepTappable.CurrentFrame = 1;
  radio->StepTappable.OnTapped.Raise();
  Frame::StepSeconds(1);
  EXPECT_EQ(lit(), 0);

  // A floor that comes in with its radio on the dark song, as a save or the scene leaves it, stays dark.
  DestroyNow(node->GetComponent<ArcadeRadioDancefloor>());
  node->AddComponent<ArcadeRadioDancefloor>([&](ArcadeRadioDancefloor& made) {
    made.radio = radio;
    made.settings = {{0.5f, 1}, {0, 0}};
    made.tiles = tiles;
  });
  Frame::StepSeconds(1);
  EXPECT_EQ(lit(), 0) << "the floor follows the song the radio is on from its first frame";
}

TEST_F(StageLights, TheSpotlightRigChangesColourOnlyWhileFullyFadedInAndSwitchedOn) {
  UseDrawings({Svg("igloo", "<g id='frame-0'>" + Square("") + "</g><g id='frame-1'>" + Square("") + "</g>")});
  const Ref<EffectObject> button = Switch("Button");
  const Ref<Node> node = Asleep("Rig");
  const Ref<SvgMeshInterface> cone = Node::Create("Cone", node)->AddComponent<SvgMeshInterface>();
  // This lamp's node is never woken: the test reads only the colour that the rig writes to it.
  const Ref<SceneLamp> lamp = Asleep("Lamp")->AddComponent<SceneLamp>();
  const Ref<MeshAnimator> igloo = AddAnimator(Node::Create("Igloo", node), MakeSquaresAnimation(2, "igloo"));
  // The rig itself keeps no state to look at: its cones and lamps show it.

  node->AddComponent<ColoredSpotlightController>([&](ColoredSpotlightController& made) {
    // One cone serves as both the inner and the outer one, so its alpha alone shows the fade.
    made.innerSvgs = made.outerSvgs = {cone};
    made.innerLamps = {lamp};
    made.buttonObject = button;
    made.iglooAnimator = igloo;
    made.spotLightColors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
  });
  node->SetActive(true);
  Frame::Step();
  const Color before = lamp->lightSource.lightColor;
  // The igloo's change of frame is what asks the rig for a new colour, so each Jump here is one
  // request.
  igloo->Jump(1);
  EXPECT_EQ(lamp->lightSource.lightColor, before) << "dark, it changes nothing";
  button->Tappable.TurnOn();
  // At 0.2 s the fade is still running, and by 0.7 s it has reached its full alpha of 0.9.
  Frame::StepSeconds(0.2f);
  igloo->Jump(0);
  EXPECT_EQ(lamp->lightSource.lightColor, before) << "still fading in";
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(cone->color.a, 0.9f, 1e-4f);
  igloo->Jump(1);
  // Green is the second colour although this is the third jump: the two that were turned down did
  // not use up a colour.
  EXPECT_EQ(lamp->lightSource.lightColor, Color(0, 1, 0));
  button->Tappable.TurnOff();
  Frame::StepSeconds(1);
  EXPECT_NEAR(cone->color.a, 0, 1e-4f);
}

// What the rig's lamps light takes their new colour as it is drawn, though neither it nor a lamp moves.
TEST_F(StageLights, WhatTheSpotlightRigsLampLightsTakesItsNewColour) {
  UseDrawings({Svg("igloo", "<g id='frame-0'>" + Square("") + "</g><g id='frame-1'>" + Square("") + "</g>")});
  const Ref<Camera> camera = Camera::Main();
  camera->transform()->SetPosition({0, 0, -10});
  camera->HalfHeight = 5;
  // The screen size is set for the whole program and not just for this test, so it is handed back
  // at the end.
  Screen::Set({100, 100});
  camera->node()->AddComponent<SceneLighting>();
  const auto wall = Make<MeshRenderer>("Wall");
  wall->SharedMesh = Mesh::UnitQuad();
  wall->Materials = {Material::Default(Shader::kOpaque)};
  // This makes the wall take part in the scene's lighting, which leaves its result in the
  // "_GlobalLight" property read below.
  wall->node()->AddComponent<PlaysetLitObject>();
  const Ref<Node> lampNode = Asleep("Lamp");
  lampNode->SetPosition({1, 0, 0});
  const Ref<SceneLamp> lamp = lampNode->AddComponent<SceneLamp>([](SceneLamp& made) {
    // The light source is enabled and the lamp switched on before it wakes, so it already shines
    // when the rig first colours it.
    made.lightSource.Enabled = true;
    made.Tappable.State = TappableObject::StateEnum::On;
  });
  lampNode->SetActive(true);
  const Ref<EffectObject> button = Switch("Button");
  const Ref<Node> node = Asleep("Rig");
  const Ref<MeshAnimator> igloo = AddAnimator(Node::Create("Igloo", node), MakeSquaresAnimation(2, "igloo"));
  node->AddComponent<ColoredSpotlightController>([&](ColoredSpotlightController& made) {
    made.innerLamps = {lamp};
    made.buttonObject = button;
    made.iglooAnimator = igloo;
    made.spotLightColors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
  });
  node->SetActive(true);
  SceneLighting::Instance()->EnableLightLevelOverride(0);  // Dark, so that the lamps' pools show.
  Frame::Step();
  button->Tappable.TurnOn();
  Frame::StepSeconds(1);  // Faded in.

  const PropertyId globalLight("_GlobalLight");
  // Pairs the frame jumped to with the channel that must lead. The colours go by the count of
  // changes and not by the frame: the first change, to frame 1, gives green, and the second, back
  // to frame 0, gives blue.
  for (const auto& [frame, shines] : {std::pair{1, 1}, std::pair{0, 2}}) {
    igloo->Jump(frame);
    // Neither the wall nor the lamp moves, so the new colour must reach the wall by drawing alone.
    Frame::Step(2);
    const Color lit = wall->Properties.GetColor(globalLight);
    const float channels[] = {lit.r, lit.g, lit.b};
    for (int other = 0; other < 3; ++other) {
      // The leading channel must win by 0.3, so a mere tint or a leftover of the last colour does
      // not pass.
      if (other != shines) EXPECT_GT(channels[shines], channels[other] + 0.3f) << frame << " " << other;
    }
  }
  Screen::Set({});
}

TEST_F(StageLights, TheStudioCurtainComesDownToChangeItsBackgroundAndStaysDownForTheOneShown) {
  const Ref<Node> node = Asleep("Studio");
  List<Ref<ComponentContainer>> backgrounds;
  for (int i = 0; i < 3; ++i)
    backgrounds.Add(Node::Create(fmt::format("Back{}", i), node)->AddComponent<ComponentContainer>());
  const Ref<Node> cloth = Node::Create("Cloth", node);
  const Ref<EffectObject> one = Switch("One"), two = Switch("Two"), three = Switch("Three");
  const Ref<DanceStudioBackgroundCurtain> curtain =
      node->AddComponent<DanceStudioBackgroundCurtain>([&](DanceStudioBackgroundCurtain& made) {
        made.Mover.Enabled = true;
        // Adds one empty entry, which the next two lines fill in; without it there would be no
        // element 0 to write to.
        made.Mover.ObjectsToMove = {{}};
        made.Mover.ObjectsToMove[0].ObjectTransform = cloth;
        // The moved place is 5 up, so HasMoved means that the curtain is raised and its absence
        // that it is down.
        made.Mover.ObjectsToMove[0].MoveToLocalPosition = {0, 5};
        made.Mover.MoveTime = 0.5f;
        made.Backgrounds = backgrounds;
        made.BackgroundButton1 = one;
        made.BackgroundButton2 = two;
        made.BackgroundButton3 = three;
      });
  node->SetActive(true);
  Frame::Step();
  const auto shows = [&] {
    // The flag turns as soon as the curtain sets off: 0.2 s into a move of 0.5 s it already reads
    // "down".
    std::string shown = curtain->Mover.HasMoved ? "up" : "down";
    for (int i = 0; i < 3; ++i) shown += backgrounds[i]->node()->IsActiveSelf() ? fmt::format(" {}", i) : "";
    return shown;
  };
  two->StatelessTappable.OnTapped.Raise();
  Frame::StepSeconds(1);
  EXPECT_EQ(shows(), "up 1");
  three->StatelessTappable.OnTapped.Raise();
  // Less than the 0.5 s that the way down takes, so the background must not have changed yet.
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(shows(), "down 1") << "on its way down, the old one still shows";
  // Leaves time for the whole trip: half a second down, the change behind the cloth and half a
  // second up.
  Frame::StepSeconds(1.5f);
  EXPECT_EQ(shows(), "up 2");
  // Background 2 is already the one shown, so this tap only lowers the curtain: it stays down and
  // the background stays active.
  three->StatelessTappable.OnTapped.Raise();
  Frame::StepSeconds(1);
  EXPECT_EQ(shows(), "down 2");
}

// A floor without a renderer gets one, with a copy of the disco material of its own; each flash lasts 0.45 s and a
// frame, and lights a share of squares and a colour that follow its curves.
TEST_F(StageLights, ThePixelDiscoFlashesAboutTwiceASecondThroughItsOwnCopyOfTheMaterial) {
  const Ref<Material> disco = Assets::Create<Material>();
  const Ref<Node> node = Asleep("PixelDisco");
  const Ref<DiscoPixelPartyManager> floor =
      node->AddComponent<DiscoPixelPartyManager>([&](DiscoPixelPartyManager& made) {
        made.material = disco;
        // The fade lasts exactly one flash, from full to nothing over 0.45 s.
        made.colorFadeCurve = AnimationCurve::Linear({{0, 1}, {0.45f, 0}});
        made.rateCurve = AnimationCurve::Constant(0.3f);
        made.colors = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
      });
  node->SetActive(true);
  Frame::Step();
  const Ref<MeshRenderer> renderer = node->GetComponent<MeshRenderer>();
  ASSERT_TRUE(renderer);
  // The renderer must have a material, and not the shared one, or what is done to this floor would
  // change every user of `disco`.
  EXPECT_TRUE(renderer->SharedMaterial() && renderer->SharedMaterial() != disco);
  EXPECT_NEAR(renderer->Properties.GetFloat(PropertyId("_Rate")), 0.3f, 1e-5f);
  // Both colours have an alpha of 1, so anything less comes from the fade curve, already under way
  // after one frame.
  EXPECT_LT(renderer->Properties.GetColor(PropertyId("_PixelColor")).a, 1);
  EXPECT_EQ(renderer->Properties.GetFloat(PropertyId("_Seed")), static_cast<float>(floor->seed));

  int flashes = 0;
  float lastTimer = floor->timer;
  for (int frame = 0; frame < 60 * 9; ++frame) {
    Frame::Step();
    // The timer grows during a flash and drops when the next begins, so each drop is one flash.
    if (floor->timer < lastTimer) ++flashes;
    lastTimer = floor->timer;
    const Color shown = renderer->Properties.GetColor(PropertyId("_PixelColor"));
    // Red and blue keep their full channel throughout, which shows that the fade touches the alpha
    // and not the colour itself.
    ASSERT_TRUE(shown.r == 1 || shown.b == 1) << "a colour of its own list";
  }
  // At 60 frames a second 0.45 s is 27 frames, and one more makes 28. The loop runs 540 frames,
  // and 540 / 28 is 19 in whole numbers, about two flashes a second.
  EXPECT_EQ(flashes, 9 * 60 / 28) << "a flash every 0.45 s and one frame";
}

}  // namespace
