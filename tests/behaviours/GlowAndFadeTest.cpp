/*
 * Checks glowing and fading by what is drawn, by the alpha reached and by what callers are told.
 * The glow tests switch GlowInTheDark directly or through a flicker, and the FadeQuad tests follow
 * each fade through its callback. The MeshFader test drives a lamp's switch and reads the lock on
 * a button.
 */
#include "behaviours/FadeQuad.h"
#include "behaviours/GlowInTheDark.h"
#include "behaviours/MeshFader.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "placement/TouchInputParser.h"
#include "presentation/light/SceneLamp.h"
#include "tests/graphics/TestArt.h"

namespace {

Ref<FadeQuad> MakeQuad(float alpha) {
  const auto quad = Node::Create("Flash")->AddComponent<FadeQuad>([](FadeQuad& made) {
    made.meshRenderer = made.node()->AddComponent<MeshRenderer>();
    made.meshRenderer->Materials = {Assets::Create<Material>()};
  });
  quad->SetAlpha(alpha);
  return quad;
}

TEST(GlowInTheDark, KeepsItsMeshesBrightAtNightUntilItIsSwitchedOff) {
  UseDrawings({Svg("lamp", Square("fill='#c8c8c8'"))});
  const auto svg = ShowDrawing("lamp");
  const auto glow = svg->node()->AddComponent<GlowInTheDark>();
  // With the light at half and night fully on, a lit mesh of 200 is drawn as 100, while a glowing
  // one keeps its 200.
  ShaderGlobals().SetColor("_GlobalLight", {0.5f, 0.5f, 0.5f});
  ShaderGlobals().SetFloat("_GlobalDayNight", 1);
  EXPECT_THAT(SeenAt(0, 0), IsAbout(200, 200, 200));

  glow->ToggleGlow();
  EXPECT_FALSE(glow->IsEnabled());
  EXPECT_THAT(SeenAt(0, 0), IsAbout(100, 100, 100));
  glow->ToggleGlow();
  EXPECT_TRUE(svg->isUnlit);
}

TEST(GlowInTheDark, AFlickerStartsFromTheOtherStateAndSettlesOnTheNewOne) {
  for (bool enable : {true, false}) {
    const auto svg = Make<SvgMeshInterface>();
    const auto glow = svg->node()->AddComponent<GlowInTheDark>();
    // The glow is already in the state asked for, so the flicker has to flip it first to have
    // something to change.
    glow->SetGlow(enable);
    int changes = 0;
    bool shown = !enable;
    glow->SetGlowWithFlicker(enable, 1);
    EXPECT_EQ(glow->IsEnabled(), !enable) << "A flicker starts from the other state";
    // At 60 frames a second, 70 frames outlast the one-second flicker. More than two changes show
    // that it flickered and did not just switch over.
    for (int frame = 0; frame < 70; ++frame) {
      Frame::Step();
      changes += glow->IsEnabled() != shown;
      shown = glow->IsEnabled();
    }
    EXPECT_EQ(glow->IsEnabled(), enable);
    EXPECT_EQ(svg->isUnlit, enable);
    EXPECT_GT(changes, 2) << enable;
  }
}

TEST(FadeQuad, TellsEachCallerHowItsFadeEnded) {
  struct Heard {
    bool completed;
    float alpha;
  };
  std::vector<Heard> first, second;
  const auto quad = MakeQuad(0.5f);
  // There is nothing to fade from 0.5 to 0.5, so the callback comes within the call, despite the
  // duration of 0.2 s.
  quad->Fade(0.5f, 0.5f, 0.2f, 0, [&](bool completed, float alpha) { first.push_back({completed, alpha}); });
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0].completed);
  EXPECT_EQ(first[0].alpha, 0.5f);

  first.clear();
  quad->Fade(0, 1, 1, 0, [&](bool completed, float alpha) { first.push_back({completed, alpha}); });
  Frame::StepSeconds(0.5f);
  // Starting a second fade ends the first, whose caller hears at once that it was not completed
  // and which alpha it had reached, about 0.5 half way through.
  quad->FadeOut(0.3f, 0, [&](bool completed, float alpha) { second.push_back({completed, alpha}); });
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FALSE(first[0].completed);
  EXPECT_NEAR(first[0].alpha, 0.5f, 0.02f);
  Frame::StepSeconds(0.4f);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_TRUE(second[0].completed);
  EXPECT_EQ(quad->GetAlpha(), 0);
}

TEST(FadeQuad, LeavesTheAlphaAloneDuringItsDelay) {
  const auto quad = MakeQuad(0.25f);
  // A fade of no length still waits for its delay: the alpha is untouched at 0.95 s and full by
  // 1.05 s.
  quad->FadeIn(0, /*delay=*/1);
  Frame::StepSeconds(0.95f);
  EXPECT_EQ(quad->GetAlpha(), 0.25f);
  Frame::StepSeconds(0.1f);
  EXPECT_EQ(quad->GetAlpha(), 1);
}

TEST(MeshFader, FadesWithItsLampAndKeepsItsButtonsBusyUntilTheLastFadeEnds) {
  const auto node = Node::Create("Lamp");
  const auto button = Make<TouchInputParser>("Button");
  const auto svg = Make<SvgMeshInterface>("Shade", node);
  const auto lamp = node->AddComponent<SceneLamp>([](SceneLamp& made) { made.Tappable.Enabled = true; });
  node->AddComponent<MeshFader>([&](MeshFader& made) {
    made.svgs = {svg};
    made.fadeSpeed = 2;
    // The list holds an empty entry on purpose, which locking and freeing have to pass over.
    made.touchParsersToLock = {button, {}};
  });
  Frame::Step();
  lamp->Tappable.TurnOff();
  Frame::Step();
  EXPECT_FALSE(button->TouchBusy) << "A first fade-out ends at once";

  lamp->Tappable.TurnOn();
  Frame::StepSeconds(0.25f);
  EXPECT_TRUE(button->TouchBusy);
  // At speed 2 a full fade takes 0.5 s, so after 0.25 s it is half way and needs as long to
  // return. It is still busy 0.1 s into the way back and done by 0.3 s.
  lamp->Tappable.TurnOff();
  Frame::StepSeconds(0.1f);
  EXPECT_TRUE(button->TouchBusy) << "It turns back from where it was";
  Frame::StepSeconds(0.2f);
  EXPECT_FALSE(button->TouchBusy);
}

}  // namespace
