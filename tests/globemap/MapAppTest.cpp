/*
 * Checks that a MapApp area whose id is not the running app's is switched off when it is
 * activated, while the area with the current id stays on and is the one CurrentMapApp() gives
 * until its node goes inactive.
 */
#include "frame/PlaysetPlugin.h"
#include "globemap/MapApp.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(MapAppTest, AnAreaOfAnUnknownAppSwitchesItselfOff) {
  TestWorld world;
  TestWorld::Enter("GlobeMap");
  const auto area = [](const std::string& id) {
    const Ref<Node> node = Node::Create(id);
    // The node stays inactive until the id is assigned, so the component first becomes active with
    // its final id.
    node->SetActive(false);
    node->AddComponent<MapApp>()->appConfigurationId = id;
    node->SetActive(true);
    return node;
  };
  const Ref<Node> unknown = area("com.keloyust.nothing");
  const Ref<Node> ours = area(PlaysetPlugin::GetCurrentAppConfigurationID());

  EXPECT_FALSE(unknown->IsActiveSelf());
  EXPECT_TRUE(ours->IsActiveSelf());
  ASSERT_TRUE(MapApp::CurrentMapApp());
  EXPECT_EQ(MapApp::CurrentMapApp()->node(), ours);
  ours->SetActive(false);
  EXPECT_FALSE(MapApp::CurrentMapApp());
}

}  // namespace
