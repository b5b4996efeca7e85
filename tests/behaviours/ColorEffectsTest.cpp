/*
 * Checks the colour arithmetic of ColorHSV, then watches RainbowEffect write colours into a
 * particle system frame by frame. MakeRainbow wires one effect to one system and returns only the
 * system, whose StartColor is what the tests read.
 */
#include "behaviours/ColorHSV.h"
#include "behaviours/RainbowEffect.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

TEST(ColorHSV, BlendsAndMeasuresHuesTheShortWayRound) {
  // Hue is a circle from 0 to 1, so 0.9 and 0.1 lie 0.2 apart across the seam and meet at 0. A
  // plain average would give 0.5, the opposite hue.
  EXPECT_NEAR(ColorHSV::Lerp({0.9f, 0, 0}, {0.1f, 1, 1}, 0.5f).Hue, 0, 1e-5f);
  EXPECT_NEAR(ColorHSV::Lerp({0.9f, 0, 0}, {0.1f, 1, 1}, 0.5f).Sat, 0.5f, 1e-5f);
  const struct {
    ColorHSV a, b;
    float distance;
  } kCases[] = {
      {{0.95f, 0.5f, 0.5f}, {0.05f, 0.5f, 0.5f}, 0.14f},
      {{0.2f, 0.1f, 0.5f}, {0.2f, 0.9f, 0.5f}, 0.8f},
      {{0, 0, 0}, {0.5f, 0, 0}, 0.7f},
  };
  // In these cases a hue difference counts 1.4 times, also the short way round (0.1 gives 0.14,
  // 0.5 gives 0.7), while a saturation difference of 0.8 counts as it is.
  for (const auto& [a, b, distance] : kCases) EXPECT_NEAR(ColorHSV::HeuristicDistance(a, b), distance, 1e-5f);
  const ColorHSV red(Color(1, 0, 0));
  EXPECT_NEAR(red.Sat, 1, 1e-5f);
  EXPECT_EQ(Color(red), Color(1, 0, 0));
}

Ref<ParticleSystem> MakeRainbow(List<Color> colors, float speed = 5) {
  const auto sparks = Make<ParticleSystem>("Sparks");
  Node::Create("Rainbow")->AddComponent<RainbowEffect>([&](RainbowEffect& made) {
    made.Colors = colors;
    made.Speed = speed;
    made.ParticleSystems = {sparks};
  });
  return sparks;
}

TEST(RainbowEffect, SweepsThroughTheHuesWhenItHasOneColour) {
  FreshScene scene;
  const auto sparks = MakeRainbow({Color(0.2f, 0.2f, 0.2f)}, 255);
  // At speed 255 one frame moves one channel across its full range: blue up, green up, blue down,
  // red up, green down, red down. The grey that was passed in never shows.
  const Color kSweep[] = {Color(0, 0, 1), Color(0, 1, 1), Color(0, 1, 0),
                          Color(1, 1, 0), Color(1, 0, 0), Color(0, 0, 0)};
  for (Color expected : kSweep) {
    Frame::Step();
    EXPECT_EQ(sparks->StartColor.Min, expected);
  }
}

TEST(RainbowEffect, BlendsByTheSecondsSinceItsLastStepAndJumpsOnAtTheThreshold) {
  FreshScene scene;
  const auto sparks = MakeRainbow({Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)});
  // The blend fraction here is the seconds elapsed, so 0.25 s gives a quarter of green. At half a
  // second it snaps to full green instead of showing 0.5.
  Frame::StepSeconds(0.25f);
  EXPECT_NEAR(sparks->StartColor.Min.g, 0.25f, 0.02f);
  Frame::StepSeconds(0.25f);
  EXPECT_NEAR(sparks->StartColor.Min.g, 1, 0.02f) << "Half way to green, then green itself";
  EXPECT_NEAR(sparks->StartColor.Min.r, 0, 0.02f);
}

TEST(RainbowEffect, TurnedOffLeavesItsTargetsWhiteAndStill) {
  FreshScene scene;
  const auto sparks = MakeRainbow({}, 20);
  Frame::Step(3);
  const auto rainbow = Scenes::Find<RainbowEffect>();
  rainbow->TurnOff(false, false);
  Frame::Step(3);
  EXPECT_EQ(sparks->StartColor.Min, Color::White());
  rainbow->TurnOn(false, false);
  Frame::Step();
  EXPECT_NE(sparks->StartColor.Min, Color::White());
}

}  // namespace
