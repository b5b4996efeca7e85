#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "globemap/MapQuickNavigation.h"
#include "kit/view/KeloUIManager.h"
#include "kit/view/KeloView.h"
#include "placement/CollisionArea.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(MapQuickNavigationTest, TheOpenBarLiftsTheViewAndClosedItTucksAwayBelowTheScreen) {
  TestWorld world;
  TestWorld::Enter("GlobeMap");
  Make<BehaviourUpdater>("Updater");
  const Ref<Camera> camera = Make<Camera>("Main Camera");
  camera->IsMain = true;
  camera->node()->AddComponent<KeloUIManager>();
  const Ref<CollisionArea> barArea = Make<CollisionArea>("Bar");
  barArea->SetSize(20, 3);
  const Ref<KeloView> bar = barArea->node()->AddComponent<KeloView>();

  const Ref<Node> signpost = Node::Create("Signpost");
  signpost->SetActive(false);
  const Ref<MapQuickNavigation> navigation = signpost->AddComponent<MapQuickNavigation>();
  navigation->navigationBarView = bar;
  signpost->SetActive(true);
  const float cameraY = camera->transform()->Position().y;

  Frame::StepSeconds(2);
  EXPECT_NEAR(bar->GetUIPositionY(), -3, 0.01f);
  EXPECT_NEAR(camera->transform()->Position().y, cameraY, 0.01f);

  navigation->SetShowing(true);
  Frame::StepSeconds(2);
  EXPECT_NEAR(bar->GetUIPositionY(), 0, 0.01f);
  EXPECT_NEAR(camera->transform()->Position().y, cameraY - 3, 0.01f);

  navigation->ToggleShow();
  Frame::StepSeconds(2);
  EXPECT_FALSE(navigation->IsShowing());
  EXPECT_NEAR(bar->GetUIPositionY(), -3, 0.01f);
}

}  // namespace
