/*
 * Checks, by stepping frames after switching the static day flag, that night props show only at
 * night and that a switched-off component comes back by day.
 */
#include "behaviours/DisableAtNight.h"
#include "behaviours/ToggleDependingOnSunState.h"
#include "presentation/sky/Sun.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

TEST(ToggleDependingOnSunState, ShowsNightPropsFromTheFrameTheNightBegins) {
  FreshScene scene;
  Sun::SetIsDay(true);
  const auto owl = Node::Create("Owl");
  Node::Create("Night props")->AddComponent<ToggleDependingOnSunState>([&](ToggleDependingOnSunState& made) {
    made.affectedObjects = {owl};
  });
  Frame::Step();
  EXPECT_FALSE(owl->IsActiveSelf());
  Sun::SetIsDay(false);
  Frame::Step();
  EXPECT_TRUE(owl->IsActiveSelf());
  // The flag is static and outlives the scene, so day is put back for later tests.
  Sun::SetIsDay(true);
}

TEST(DisableAtNight, ReenablesItsTargetAtTheFirstDayFrame) {
  FreshScene scene;
  const auto fountain = Make<ToggleDependingOnSunState>("Fountain");
  Make<DisableAtNight>("Switch")->targetComponent = fountain;
  Sun::SetIsDay(false);
  Frame::Step();
  EXPECT_FALSE(fountain->IsEnabled());
  Sun::SetIsDay(true);
  // Disables it again after day has been set, so only the work of the next frame can make the last
  // check pass.
  fountain->SetEnabled(false);
  Frame::Step();
  EXPECT_TRUE(fountain->IsEnabled());
}

}  // namespace
