#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/Screen.h"
#include "frame/BehaviourUpdater.h"
#include "presentation/light/LightSource.h"
#include "presentation/light/LightSourceExtender.h"
#include "presentation/light/PlaysetLitObject.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/light/SceneLighting.h"
#include "presentation/sky/Sun.h"
#include "tests/support/Support.h"

namespace {

constexpr float kToggleTime = 0.5f;  ///< Seconds.

/// A lit room with one fixed lamp, which starts off, and whose light fades in along with its switch.
class LampTest : public testing::Test {
 protected:
  LampTest() {
    Scenes::LoadNow("Empty", Data::Array());
    const auto camera = Make<Camera>("Main Camera");
    camera->IsMain = true;
    camera->node()->AddComponent<BehaviourUpdater>();
    camera->node()->AddComponent<SceneLighting>();
    lamp = Node::Create("Lamp")->AddComponent<SceneLamp>([](SceneLamp& made) {
      made.Tappable.Enabled = true;
      made.lightSource.Enabled = true;
      made.lightSource.ToggleTime = kToggleTime;
    });
    lamp->node()->AddComponent<LightSourceExtender>(
        [&](LightSourceExtender& extender) { extender.LightSourceExtendee = lamp; });
    Frame::Step(2);
  }
  ~LampTest() override { Scenes::LoadNow("Empty", Data::Array()); }

  /// Switches the lamp as a tap does, and lets the fade run out.
  void Switch(bool on) {
    on ? lamp->Tappable.TurnOn() : lamp->Tappable.TurnOff();
    Frame::Step(static_cast<int>(kToggleTime * 60) + 10);
  }

  Ref<SceneLamp> lamp;
};

// Its first switch is at once, and each after it fades; going off before the first switch must not spoil a later fade.
TEST_F(LampTest, ALampThatStartedOffFadesFullyOnEveryTimeItIsSwitchedOn) {
  const LightSource& light = lamp->lightSource;
  ASSERT_FALSE(light.isTurnedOn);
  for (int round = 0; round < 2; ++round) {
    Switch(true);
    EXPECT_TRUE(light.isTurnedOn) << round;
    EXPECT_FLOAT_EQ(light.sceneBrightnessCurrent, light.sceneBrightnessMax) << round;
    Switch(false);
    EXPECT_FALSE(light.isTurnedOn) << round;
    EXPECT_FLOAT_EQ(light.sceneBrightnessCurrent, light.sceneBrightnessMin) << round;
  }
}

// Switching off while the light fades in leaves it off, and the next switch on still fades in whole.
TEST_F(LampTest, SwitchingOffDuringTheFadeLeavesItOffAndTheNextFadeStillRuns) {
  const LightSource& light = lamp->lightSource;
  Switch(true);
  Switch(false);
  lamp->Tappable.TurnOn();
  Frame::Step(3);
  EXPECT_GT(light.sceneBrightnessCurrent, light.sceneBrightnessMin);
  EXPECT_LT(light.sceneBrightnessCurrent, light.sceneBrightnessMax);
  lamp->Tappable.TurnOff();
  Frame::Step(static_cast<int>(kToggleTime * 60) + 10);
  EXPECT_FALSE(light.isTurnedOn);
  EXPECT_FLOAT_EQ(light.sceneBrightnessCurrent, light.sceneBrightnessMin);
  Switch(true);
  EXPECT_TRUE(light.isTurnedOn);
  EXPECT_FLOAT_EQ(light.sceneBrightnessCurrent, light.sceneBrightnessMax);
}

// A lamp saved while it fades in is saved on, as its switch is: the next visit shows it so and saves the same.
TEST_F(LampTest, ALampSavedWhileFadingInIsSavedAsItsSwitch) {
  Switch(true);
  Switch(false);
  lamp->Tappable.TurnOn();
  Frame::Step(3);
  ASSERT_FALSE(lamp->lightSource.isTurnedOn) << "still fading";
  LightSource::SerializableLightSource record;
  record.Save(lamp->lightSource);
  EXPECT_TRUE(record.TurnedOn);
  lamp->Tappable.TurnOff();
  record.Save(lamp->lightSource);
  EXPECT_FALSE(record.TurnedOn);
}

// A lamp that goes, as one put away in a box does, leaves the room's light, and one that comes back lights it again at
// once, as it did before it went.
TEST_F(LampTest, ALampThatComesBackLightsTheRoomAsBefore) {
  const SceneLighting& lighting = *SceneLighting::Instance();
  Switch(true);
  const Color lit = lighting.globalLightColor;
  lamp->node()->SetActive(false);
  Frame::Step();
  ASSERT_NE(lighting.globalLightColor, lit) << "without its only lamp the room is not lit by lamps";
  lamp->node()->SetActive(true);
  Frame::Step();
  EXPECT_EQ(lighting.globalLightColor, lit);
  EXPECT_FLOAT_EQ(lighting.globalLightLevel, 1);
}

// A lit thing works its colour out again only when something changed, such as a lamp that came: otherwise a crowded
// room would light each thing anew in every frame. It looks as the camera draws it, before the frame ends.
TEST_F(LampTest, ALitThingKeepsItsColourUntilALampComes) {
  ASSERT_FALSE(SceneLighting::OnlyAmbientLighting);
  const auto lit = Node::Create("Lit")->AddComponent<PlaysetLitObject>();
  Color color;
  const auto changed = [&] { return lit->TryGetUpdatedColor(color, false); };
  EXPECT_TRUE(changed()) << "the first look";
  for (int frame = 0; frame < 3; ++frame) {
    Frame::Step();
    EXPECT_FALSE(changed()) << frame;
  }
  Node::Create("Second lamp")->AddComponent<SceneLamp>([](SceneLamp& made) { made.lightSource.Enabled = true; });
  EXPECT_TRUE(changed()) << "a lamp came";
  Frame::Step();
  EXPECT_FALSE(changed());
}

// The hook writes a lit thing's colour into its renderer only when it is not there already: a colour that changes,
// and one that something else wiped away, are written again.
TEST_F(LampTest, ALitThingsRendererHasItsColourWheneverItIsDrawn) {
  static const PropertyId kGlobalLight("_GlobalLight");
  Screen::Set({100, 100});
  const auto renderer = Make<MeshRenderer>("Lit");
  renderer->node()->SetPosition({3, 0, 10});
  renderer->SharedMesh = Mesh::UnitQuad();
  renderer->Materials = {Material::Default(Shader::kOpaque)};
  const auto lit = renderer->node()->AddComponent<PlaysetLitObject>();
  const auto drawn = [&] {
    Frame::Step();
    return renderer->Properties.GetColor(kGlobalLight);
  };
  const Color first = drawn();
  EXPECT_EQ(first, SceneLighting::Instance()->globalLightColor);
  EXPECT_EQ(drawn(), first);
  renderer->Properties.Clear();
  EXPECT_EQ(drawn(), first) << "wiped";
  renderer->Properties.SetColor(kGlobalLight, Color::Black());
  EXPECT_EQ(drawn(), first) << "overwritten";
  SceneLighting::Instance()->EnableLightLevelOverride(0.25f);
  const Color darker = drawn();
  EXPECT_NE(darker, first);
  EXPECT_EQ(darker, SceneLighting::Instance()->globalLightColor);
  lit->minimumBrightness = 2;
  EXPECT_EQ(drawn(), PlaysetLitObject::SetMinBrightness(darker, 2)) << "brightened";
  Screen::Set({});
}

// A lit thing at rest knows its renderer without looking it up; one that it is given instead, or that takes the place
// of one taken away, has its colour in the next frame drawn.
TEST_F(LampTest, ALitThingAtRestColoursTheRendererItHasNowInTheNextFrame) {
  static const PropertyId kGlobalLight("_GlobalLight");
  Screen::Set({100, 100});
  const auto square = [](const std::string& name, Ref<Node> node = {}) {
    const auto renderer = node ? node->AddComponent<MeshRenderer>() : Make<MeshRenderer>(name);
    renderer->node()->SetPosition({3, 0, 10});
    renderer->SharedMesh = Mesh::UnitQuad();
    renderer->Materials = {Material::Default(Shader::kOpaque)};
    return renderer;
  };
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "its renderer replaced on its node" : "given another node's renderer");
    const auto renderer = square("Lit");
    const auto lit = renderer->node()->AddComponent<PlaysetLitObject>();
    Frame::Step(3);
    const Color lit3 = renderer->Properties.GetColor(kGlobalLight);
    EXPECT_EQ(lit3, SceneLighting::Instance()->globalLightColor);
    Ref<MeshRenderer> now;
    if (replaced) {
      DestroyNow(renderer);
      now = square("", lit->node());
    } else {
      now = square("Other");
      lit->rend = now;
    }
    Frame::Step();
    EXPECT_EQ(now->Properties.GetColor(kGlobalLight), lit3);
    DestroyNow(lit->node());
    if (!replaced) DestroyNow(now->node());
  }
  Screen::Set({});
}

// A lit thing that stands still under lamps that do not change keeps its colour from frame to frame without working
// it out or reading its node. Whatever it depends on that changes shows in the colour of the next frame drawn: the
// colour is the one that a lit thing new at that point gets.
TEST_F(LampTest, ALitThingAtRestTakesEveryChangeOfItsLightInTheNextFrame) {
  static const PropertyId kGlobalLight("_GlobalLight");
  struct Change {
    const char* what;
    std::function<void(Ref<SceneLamp>, Ref<PlaysetLitObject>)> make;
  };
  const Change changes[] = {
      {"it moved", [](Ref<SceneLamp>, Ref<PlaysetLitObject> lit) { lit->node()->SetPosition({1.5f, 0, 10}); }},
      {"a node above it moved",
       [](Ref<SceneLamp>, Ref<PlaysetLitObject> lit) { lit->node()->Parent()->SetPosition({-1.5f, 0, 0}); }},
      {"the lamp moved",
       [](Ref<SceneLamp> lamp, Ref<PlaysetLitObject>) {
         lamp->node()->SetPosition({1.5f, 0.5f, 0});
         lamp->lightSource.Tick();  // A fixed lamp's own tick leaves its light alone: a lamp that moves ticks it.
       }},
      {"the lamp took another colour",
       [](Ref<SceneLamp> lamp, Ref<PlaysetLitObject>) {
         lamp->lightSource.lightColor = {0.1f, 0.9f, 0.2f};
         lamp->lightSource.MarkDirty();
       }},
      {"the lamp went out", [](Ref<SceneLamp> lamp, Ref<PlaysetLitObject>) { lamp->Tappable.TurnOff(); }},
      {"another lamp came",
       [](Ref<SceneLamp>, Ref<PlaysetLitObject>) {
         const auto second = Node::Create("Second lamp");
         second->SetPosition({2.5f, 0, 0});
         second->AddComponent<SceneLamp>([](SceneLamp& made) {
           made.Tappable.Enabled = true;
           made.Tappable.State = TappableObject::StateEnum::On;
           made.lightSource.Enabled = true;
           made.lightSource.lightColor = {0.9f, 0.1f, 0.1f};
         });
       }},
      {"the room grew lighter",
       [](Ref<SceneLamp>, Ref<PlaysetLitObject>) { SceneLighting::Instance()->EnableLightLevelOverride(0.5f); }},
      {"it is lit at another point",
       [](Ref<SceneLamp>, Ref<PlaysetLitObject> lit) {
         const auto point = Node::Create("Lit point");
         point->SetPosition({0.5f, 0, 10});
         lit->lightTransform = point;
       }},
      {"its minimum brightness rose",
       [](Ref<SceneLamp>, Ref<PlaysetLitObject> lit) { lit->minimumBrightness = 0.99f; }},
      {"the lamp changed while it was not drawn",
       [](Ref<SceneLamp> lamp, Ref<PlaysetLitObject> lit) {
         lit->rend->SetEnabled(false);
         Frame::Step();
         lamp->lightSource.lightColor = {0.2f, 0.2f, 0.9f};
         lamp->lightSource.MarkDirty();
         Frame::Step(2);
         lit->rend->SetEnabled(true);
       }},
  };
  Screen::Set({100, 100});
  const Color lampColor = lamp->lightSource.lightColor;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    SceneLighting::Instance()->EnableLightLevelOverride(0);  // Dark, so that the lamp's pool shows.
    Switch(true);
    lamp->node()->SetPosition({0, 0, 0});
    const auto above = Node::Create("Above");
    const auto renderer = Make<MeshRenderer>("Lit");
    renderer->node()->SetParent(above);
    renderer->node()->SetPosition({2.5f, 0, 10});
    renderer->SharedMesh = Mesh::UnitQuad();
    renderer->Materials = {Material::Default(Shader::kOpaque)};
    const auto lit = renderer->node()->AddComponent<PlaysetLitObject>();
    Frame::Step(3);
    const Color before = renderer->Properties.GetColor(kGlobalLight);
    change.make(lamp, lit);
    Frame::Step();
    // What a lit thing that first looks there now sees.
    const Color after = renderer->Properties.GetColor(kGlobalLight);
    const auto probe = Node::Create("Probe");
    probe->SetPosition(lit->lightTransform->Position());
    Color fresh;
    probe->AddComponent<PlaysetLitObject>()->TryGetUpdatedColor(fresh, true);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, PlaysetLitObject::SetMinBrightness(fresh, lit->minimumBrightness));
    const Ref<Node> point = lit->lightTransform;
    for (const Ref<Node> node : {above, probe, point}) DestroyNow(node);
    for (const Ref<SceneLamp> other : Scenes::FindAll<SceneLamp>()) {
      if (other != lamp) DestroyNow(other->node());
    }
    SceneLighting::Instance()->DisableLightLevelOverride();
    lamp->lightSource.lightColor = lampColor;
    lamp->lightSource.MarkDirty();
  }
  Screen::Set({});
}

// A lit thing may be asked for its colour early in a frame, as the globe map's skewing asks in its tick, and again as
// it is drawn. A lamp that moves in between lights it in that very frame: it is not left with the colour of before,
// which the frame's end would then keep for good.
TEST_F(LampTest, ALampThatMovesAfterALitThingWasAskedLightsItInTheSameFrame) {
  SceneLighting::Instance()->EnableLightLevelOverride(0);  // Dark, so that the lamp's pool shows.
  Switch(true);
  lamp->node()->SetPosition({100, 0, 0});
  const auto lit = Node::Create("Lit")->AddComponent<PlaysetLitObject>();
  Color early, drawn;
  lit->TryGetUpdatedColor(early, false);
  Frame::Step();
  ASSERT_FALSE(lit->TryGetUpdatedColor(early, false)) << "nothing has changed since the frame before";

  lamp->node()->SetPosition({1, 0, 0});
  lamp->lightSource.Tick();
  EXPECT_TRUE(lit->TryGetUpdatedColor(drawn, false));
  EXPECT_GT(drawn.r, early.r + 0.1f) << "the lamp is one unit away";
}

// What lights a lit thing changes its colour, also when the scene's colour stays: a level that the scene's colours
// make no difference to still changes how strongly lamps light their pools, and a cone lamp that turns where it
// stands lights another side of it.
TEST_F(LampTest, ALitThingSeesALevelThatLeavesTheScenesColourAndAConeLampThatTurns) {
  SceneLighting& lighting = *SceneLighting::Instance();
  const Color dim{0.2f, 0.2f, 0.2f, 1};
  lighting.EnableLightColorOverrides(dim, dim);
  lighting.EnableLightLevelOverride(0);
  lamp->lightSource.lightCone = true;  // Up, towards the lit thing.
  Switch(true);
  const auto lit = Node::Create("Lit")->AddComponent<PlaysetLitObject>();
  lit->transform()->SetPosition({0, 1, 0});
  // As it is drawn: before the frame ends, when the lamps' changes are let go.
  const auto seen = [&] {
    Color color;
    lit->TryGetUpdatedColor(color, false);
    Frame::Step();
    return color;
  };
  const Color pooled = seen();
  ASSERT_GT(pooled.r, dim.r + 0.1f) << "in the lamp's pool";
  ASSERT_EQ(seen(), pooled);

  lighting.EnableLightLevelOverride(1);
  ASSERT_EQ(lighting.globalLightColor, dim);
  EXPECT_EQ(seen(), dim) << "no pools in full light";
  lighting.EnableLightLevelOverride(0);
  EXPECT_EQ(seen(), pooled) << "dark again";

  // Its tick is the owner's to forward, as an item or a prop with a light does.
  const auto turn = [&](float degrees) {
    lamp->node()->SetLocalEulerAngles({0, 0, degrees});
    lamp->lightSource.Tick();
  };
  turn(180);
  EXPECT_EQ(seen(), dim) << "turned away";
  turn(0);
  EXPECT_EQ(seen(), pooled) << "turned back";
}

}  // namespace

// A room asked for a light level, as a machine that flickers the lights asks, takes it by day as by night, whether its
// lamps are counted or not: at level 0 its lamps are out, it is as dim as it gets and its windows show the night. Let
// go, it is lit as before.
TEST(SceneLightingTest, ALevelAskedForByDayDimsTheRoomAsAsked) {
  using Method = SceneLighting::BrightnessCalcMethod;
  Sun::SetIsDay(true);
  for (const Method method : {Method::Disabled, Method::Average, Method::AdditiveWithDiminishingReturns}) {
    SCOPED_TRACE(EnumName(method));
    Scenes::LoadNow("Empty", Data::Array());
    const auto camera = Make<Camera>("Main Camera");
    camera->IsMain = true;
    const Ref<SceneLighting> lighting =
        camera->node()->AddComponent<SceneLighting>([&](SceneLighting& made) { made.brightnessCalcMethod = method; });
    Frame::Step(1);
    const Color before = lighting->globalLightColor;
    const float nightnessBefore = lighting->nightness;
    lighting->EnableLightLevelOverride(0);
    EXPECT_EQ(lighting->globalLightColor, lighting->minLightColor);
    EXPECT_FLOAT_EQ(lighting->globalLightLevel, 0);
    EXPECT_FLOAT_EQ(lighting->nightness, 1);
    lighting->EnableLightLevelOverride(0.5f);
    EXPECT_EQ(lighting->globalLightColor, Lerp(lighting->minLightColor, lighting->maxLightColor, 0.5f));
    lighting->DisableLightLevelOverride();
    EXPECT_EQ(lighting->globalLightColor, before);
    EXPECT_FLOAT_EQ(lighting->nightness, nightnessBefore);
  }
  Scenes::LoadNow("Empty", Data::Array());
}
