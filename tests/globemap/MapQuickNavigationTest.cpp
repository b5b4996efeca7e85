/*
 * Drives MapQuickNavigation through opening and closing and watches the bar's position, the
 * camera's height and the signpost's animation. Opening brings the bar to 0 and lowers the camera
 * by the bar's height, which makes the map appear to rise. Closing sends the bar down by that same
 * height. The wiggle depends on the static hasOpened flag, which outlives a scene, so the test
 * that sets it also clears it.
 */
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "globemap/MapQuickNavigation.h"
#include "kit/view/KeloUIManager.h"
#include "kit/view/KeloView.h"
#include "placement/CollisionArea.h"
#include "tests/support/Content.h"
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
  // The height of 3 is the distance checked below: the closed bar rests at -3, and the open one
  // lowers the camera by 3.
  barArea->SetSize(20, 3);
  const Ref<KeloView> bar = barArea->node()->AddComponent<KeloView>();

  const Ref<Node> signpost = Node::Create("Signpost");
  signpost->SetActive(false);
  const Ref<MapQuickNavigation> navigation = signpost->AddComponent<MapQuickNavigation>();
  navigation->navigationBarView = bar;
  signpost->SetActive(true);
  const float cameraY = camera->transform()->Position().y;

  // Two seconds give the bar and the camera time to come to rest, so the checks see end positions
  // and not a point on the way.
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

TEST(MapQuickNavigationTest, TheSignpostWigglesAtRestUntilItIsFirstOpened) {
  Scenes::LoadNow("Map", Data::Array());
  SpawnYaml(R"(
Main Camera: {at: [0, 0, -1000], Camera: {IsMain: true}, BehaviourUpdater: {}, KeloUIManager: {}}
Navigation: {from: map_navigation_bar, at: [0, -7.68, 5]}
Signpost:
  from: map_signpost
  MapQuickNavigation: {navigationBarView: Navigation, scrollView: Navigation/Scroll, wiggleAnimation: {Delay: 1}}
)");
  const Ref<AnimationPlayer> board = Scenes::FindNode("Board")->GetComponent<AnimationPlayer>();
  const auto wiggles = [&](float seconds) {
    // The animation is looked for after every frame, because a wiggle that starts and ends within
    // the span would be missed by one check at the end.
    for (int frame = 0; frame < static_cast<int>(seconds * Time::kFramesPerSecond); ++frame) {
      Frame::Step();
      if (board->IsPlaying("Wiggle2")) return true;
    }
    return false;
  };
  EXPECT_TRUE(wiggles(1.5f));
  MapQuickNavigation::hasOpened = true;  // As a tap on the signpost leaves it.
  // A wiggle already under way gets a second to finish. The three seconds watched after that are
  // longer than the Delay of 1, so another wiggle would have had time to start.
  Frame::StepSeconds(1);
  EXPECT_FALSE(wiggles(3));
  MapQuickNavigation::hasOpened = false;
  Scenes::LoadNow("Empty", Data::Array());
}

TEST(MapQuickNavigationTest, ABarBuiltBeforeTheNavigationIsCreatedStillCentresItsButtonsOnTheScreen) {
  TestWorld world;
  const Ref<Camera> camera = Make<Camera>("Main Camera");
  camera->IsMain = true;
  const Ref<Node> signpost = Node::Create("Signpost");
  signpost->SetActive(false);
  const Ref<MapQuickNavigation> navigation = signpost->AddComponent<MapQuickNavigation>();
  // The signpost is never activated here, so the padding has to be right without activation. It is
  // half of the width that one button leaves free: a view 20 wide and a button 4 wide would give
  // (20 - 4) / 2 = 8.
  EXPECT_NEAR(navigation->GetContentViewPadding(), (camera->HalfWidth() * 2 - MapQuickNavigation::BUTTON_WIDTH) / 2,
              0.001f);
}

}  // namespace
