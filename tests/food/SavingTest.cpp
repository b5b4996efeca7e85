/*
 * Tests that a tap's on or off state survives a save and a restart. The location is built from
 * data, entered, its tap switched and saved; then the world restarts and the location is entered
 * again. The tap found after that must have the saved state, with particles only if it runs.
 */
#include "engine/particles/ParticleSystem.h"
#include "food/LiquidManager.h"
#include "food/LiquidSource.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

// The stream does not play on activation, so any particles must come from the tap starting it.
Data TapProp() {
  Data tap = TestWorld::Prop(
      "Tap", {"Scullery", 1}, {0, 0}, "LiquidSource",
      {{"ContainerArea", "."}, {"WhileOnParticles", "Stream"}, {"LiquidComponent", Data::Map{{"ClearAmount", 1}}}});
  tap.Set("children", Data::Array{Data::FromJson(
                          R"({"name": "Stream", "components": [{"class": "ParticleSystem", "PlayOnActivate": false,
                              "Looping": true, "RateOverTime": 10}]})")});
  return tap;
}

/// Enters the location, and tells whether that logged no error.
testing::AssertionResult Enters(const std::string& title) {
  LogCapture log;
  TestWorld::Enter(title);
  if (!log.errors.empty()) return testing::AssertionFailure() << log.errors.front();
  return testing::AssertionSuccess();
}

}  // namespace

TEST(Saving, ARunningTapRunsOnAfterARestartWithItsStreamAlreadyFlowing) {
  TestWorld world;
  world.AddLocation("Scullery", Data::Array{TapProp(), Data::FromJson(R"({"name": "Liquids", "components": [
                                                         {"class": "LiquidManager"}]})")});
  // The second round starts from the save of the first, in which the tap runs, so the tap is
  // switched off explicitly.
  for (bool on : {true, false}) {
    ASSERT_TRUE(Enters("Scullery"));
    const Ref<LiquidSource> running = Scenes::Find<LiquidSource>();
    on ? running->TurnOn() : running->TurnOff();
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
    world.Restart();
    ASSERT_TRUE(Enters("Scullery"));
    // Looked up anew, because the earlier reference is to the tap from before the restart.
    const Ref<LiquidSource> tap = Scenes::Find<LiquidSource>();
    EXPECT_EQ(tap->IsTurnedOn, on);
    EXPECT_EQ(tap->WhileOnParticles->ParticleCount() > 0, on);  // Run ahead, not starting from nothing.
  }
}
