/*
 * Samples two curve-driven behaviours at chosen moments: a spline extension that maps a stretch of
 * the track onto a value curve, and a component that plays a scale curve in a loop.
 */
#include "behaviours/SplineExtension.h"
#include "behaviours/TransformCurves.h"
#include "engine/animation/Spline.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

TEST(SplineExtensionValueCurve, ReadsItsStretchAndWrapsOnALoop) {
  FreshScene scene;
  const auto track = Make<Spline>("Track");
  const auto boost = track->node()->AddComponent<SplineExtensionValueCurve>([](SplineExtensionValueCurve& made) {
    made.valueCurve = AnimationCurve::Linear({{0, 1}, {1, 3}});
    made.startTime = 0.2f;
    made.endTime = 0.6f;
  });
  boost->Init(track);
  EXPECT_TRUE(track->Extensions.Contains(boost));
  // The stretch from 0.2 to 0.6 maps onto a curve from 1 to 3, so 0.4 is half way and reads 2.
  // Past the end, 0.9 holds the last value, 3, on an open track but reads the first, 1, on a loop.
  const std::tuple<float, bool, float> kCases[] = {
      {0.1f, false, 1}, {0.4f, false, 2}, {0.9f, false, 3}, {0.9f, true, 1}, {0.4f, true, 2}};
  for (const auto& [time, loop, value] : kCases) {
    track->Loop = loop;
    EXPECT_NEAR(boost->Evaluate(time), value, 1e-4f) << time << " " << loop;
  }
  boost->endTime = boost->startTime;
  EXPECT_NEAR(boost->Evaluate(0.9f), 1, 1e-4f) << "An empty stretch reads its start";
}

TEST(TransformCurves, EvaluatesTheEndOfItsLoopOnceThenStartsAgain) {
  FreshScene scene;
  const auto wobble = Node::Create("Wobble")->AddComponent<TransformCurves>([](TransformCurves& made) {
    made.Speed = 15;  // A quarter of a loop each frame.
    made.UseScaleX = true;
    made.ScaleX = AnimationCurve::Linear({{0, 1}, {1, 2}});
  });
  // The fifth frame shows the end value 2 itself and only the sixth is back at 1, so a loop of
  // four quarters takes five frames.
  const float kScales[] = {1, 1.25f, 1.5f, 1.75f, 2, 1};
  for (float scale : kScales) {
    Frame::Step();
    EXPECT_NEAR(wobble->transform()->LocalScale().x, scale, 1e-4f);
  }
}

}  // namespace
