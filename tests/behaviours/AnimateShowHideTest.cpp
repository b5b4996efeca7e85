/*
 * Steps a plus sign through showing and hiding, and reads its scale along the way.
 */
#include "behaviours/AnimateShowHide.h"
#include "frame/BehaviourUpdater.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

// The curve reaches full size after half a second, and an out speed of 4 takes a quarter second to
// shrink it away.
Ref<AnimateShowHide> MakePlusSign() {
  Make<BehaviourUpdater>("Updater");
  return Node::Create("Plus")->AddComponent<AnimateShowHide>([](AnimateShowHide& made) {
    made.inCurve = AnimationCurve::Linear({{0, 0}, {0.5f, 1}});
    made.outSpeed = 4;
  });
}

TEST(AnimateShowHide, GrowsAlongItsCurveWideningAndShrinksAwayNarrowing) {
  FreshScene scene;
  const auto plus = MakePlusSign();
  plus->ShouldBeVisible = true;
  Frame::StepSeconds(0.25f);
  const Vec3 growing = plus->transform()->LocalScale();
  EXPECT_NEAR(growing.y, 0.5f, 0.04f);
  // The curve rises by 2 a second, so a sixtieth of a second adds 1/30, and the width leads the
  // height by that much.
  EXPECT_NEAR(growing.x - growing.y, 1.f / 30, 1e-3f) << "A frame's growth, bounded by 0.2";
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(plus->transform()->LocalScale().y, 1, 1e-4f);

  plus->ShouldBeVisible = false;
  Frame::Step();
  const Vec3 shrinking = plus->transform()->LocalScale();
  EXPECT_LT(shrinking.x, shrinking.y);
  Frame::StepSeconds(0.25f);
  EXPECT_NEAR(plus->transform()->LocalScale().y, 0, 1e-4f) << "A quarter second at a speed of 4";
}

// No frame is stepped here, so the skip itself must set the full scale.
TEST(AnimateShowHide, SkipsItsTransitionWithoutAStretch) {
  FreshScene scene;
  const auto plus = MakePlusSign();
  plus->ShouldBeVisible = true;
  plus->SkipTransition();
  EXPECT_EQ(plus->transform()->LocalScale(), Vec3(1, 1, 1));
}

}  // namespace
