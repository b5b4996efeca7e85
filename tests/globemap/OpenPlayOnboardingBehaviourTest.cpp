/*
 * Loads a small location whose onboarding show names two characters that are not there, and checks
 * that the show gives up cleanly. While a show is due, touch input is blocked from the moment the
 * scene is entered. When the show finds it cannot run, it switches its own node off and releases
 * the input. The fixture registers the location once per test, and each test sets the onboarding
 * switch and the load count before entering, since these decide whether the show is due.
 */
#include "engine/ui/UiRect.h"
#include "frame/LocalAppMetrics.h"
#include "frame/Onboarding.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/OpenPlayOnboardingBehaviour.h"
#include "placement/TouchParserManager.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr const char* kLocation = PlaysetPlugin::ONBOARDING_FTUE_LOCATION;

Data Component(const std::string& type, Data::Map fields = {}) {
  fields.emplace_back("class", type);
  return fields;
}

/// The first location with its two controllers, but without the two characters that the show names.
Data LoftWithoutCharacters() {
  const IDcomponent controllerA(kLocation, 1), controllerB(kLocation, 2);
  // The ids 1 and 2 belong to the two props below, while 7 and 8 appear only in these fields, so
  // looking them up finds no node.
  Data::Map show{{"_homeButton", "HomeButton"},
                 {"_sidewalkButton", "SidewalkButton"},
                 {"_characterAID", ToData(IDcomponent(PlaysetPlugin::SIDE_WALK, 7))},
                 {"_characterBID", ToData(IDcomponent(PlaysetPlugin::SIDE_WALK, 8))},
                 {"_controllerAID", ToData(controllerA)},
                 {"_controllerBID", ToData(controllerB)}};
  return Data::Array{
      TestWorld::Prop("ControllerA", controllerA, {-2, 0}, "ComponentContainer"),
      TestWorld::Prop("ControllerB", controllerB, {2, 0}, "ComponentContainer"),
      Data::Map{{"name", "HomeButton"}, {"components", Data::Array{Component("UiRect")}}},
      Data::Map{{"name", "SidewalkButton"}},
      Data::Map{{"name", "Show"}, {"components", Data::Array{Component("OpenPlayOnboardingBehaviour", show)}}}};
}

class OpenPlayOnboardingBehaviourTest : public testing::Test {
 protected:
  OpenPlayOnboardingBehaviourTest() {
    // Onboarding starts switched off, so a show is due only in a test that asks for it.
    Onboarding::SetEnabled(false);
    world_.AddLocation(kLocation, LoftWithoutCharacters());
  }

  // The cast drops any fraction of a frame, and the extra frame makes sure that at least the given
  // time passes.
  static void StepSeconds(float seconds) { Frame::Step(static_cast<int>(seconds * Time::kFramesPerSecond) + 1); }
  // Inactive nodes are included because the show is looked up after it has switched itself off.
  static Ref<Node> Named(std::string_view name) { return Scenes::FindNode(name, Search::IncludeInactive); }
  static bool InputBlocked() { return TouchParserManager::Instance()->BlockAllInputs; }

  TestWorld world_;
};

TEST_F(OpenPlayOnboardingBehaviourTest, AShowThatMissesACharacterLeavesTheLocationWholeAndTouchFree) {
  Onboarding::SetEnabled(true);
  LocalAppMetrics::SetSceneLoadCount(kLocation, 1);
  LogCapture log;
  TestWorld::Enter(kLocation);
  // No frame has been stepped by the test yet, so the block must already be in place when entering
  // returns.
  EXPECT_TRUE(InputBlocked());

  StepSeconds(0.5f);
  EXPECT_FALSE(InputBlocked());
  EXPECT_FALSE(Named("Show")->IsActiveSelf());
  for (const char* name : {"ControllerA", "ControllerB", "HomeButton", "SidewalkButton"})
    EXPECT_TRUE(Named(name)->IsActiveInHierarchy()) << name;
  EXPECT_TRUE(log.Contains("skips its show"));
}

TEST_F(OpenPlayOnboardingBehaviourTest, TheShowIsDueOnlyOnTheFirstLoadOfItsSceneWithOnboardingOn) {
  struct Case {
    bool enabled;
    int loadCount;  ///< Counting the load that is starting.
    bool plays;
  };
  // The second case fails on the load count alone and the third on the switch alone.
  for (const Case& c : {Case{true, 1, true}, Case{true, 2, false}, Case{false, 1, false}}) {
    Onboarding::SetEnabled(c.enabled);
    LocalAppMetrics::SetSceneLoadCount(kLocation, c.loadCount);
    LogCapture log;
    TestWorld::Enter(kLocation);
    EXPECT_EQ(InputBlocked(), c.plays) << c.enabled << " " << c.loadCount;
    EXPECT_EQ(Named("Show")->IsActiveSelf(), c.plays) << c.enabled << " " << c.loadCount;
    StepSeconds(0.5f);
    // Input ends up free in every case: it was never blocked, or the show released it on finding
    // its characters absent.
    EXPECT_FALSE(InputBlocked());
  }
}

}  // namespace
