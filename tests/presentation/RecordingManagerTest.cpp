/*
 * Checks that recording is reported as unavailable even while its setting is on, and that the
 * manager hides its controls at the start and shakes its progress display for a short time only.
 */
#include "engine/storage/Preferences.h"
#include "presentation/photo/RecordingManager.h"
#include "startscreen/SceneUI.h"
#include "tests/support/Support.h"

namespace {

TEST(RecordingManager, IsNeverAvailableWhateverTheSetting) {
  // The stored settings are dropped first, so that the next line reads the default, and again at
  // the end, so that the 0 written below reaches no other test.
  Preferences::Unload();
  EXPECT_TRUE(RecordingManager::IsRecordingEnabledInSettings()) << "a fresh install";
  EXPECT_FALSE(RecordingManager::IsRecordFeatureAvailable());
  Preferences::SetInt("recording_enabled", 0);
  EXPECT_FALSE(RecordingManager::IsRecordingEnabledInSettings());
  Preferences::Unload();
}

TEST(RecordingManager, PutsItsScreenToRestAndTakesTheRecordButtonAway) {
  Scenes::LoadNow("Empty", Data::Array());
  const auto bar = Make<SceneUI>("Bar");
  bar->startButton = Node::Create("Record", bar->node());
  const auto manager = Make<RecordingManager>("Recording");
  manager->sceneUI = bar;
  manager->countdown3 = Node::Create("3", manager->node());
  manager->clap = Node::Create("Clap", manager->node());
  manager->progress = Node::Create("Progress", manager->node());
  // The nodes must be assigned before this frame, in which the manager puts them to rest.
  Frame::Step();

  EXPECT_FALSE(bar->startButton->IsActiveSelf());
  EXPECT_EQ(manager->countdown3->LocalScale(), Vec3(0));
  EXPECT_FALSE(manager->clap->IsActiveSelf());

  manager->WiggleRecordingGui();
  // At 0.2 seconds the shake is still under way; at 0.6 in all it is over and the angles are
  // exactly zero again.
  Frame::StepSeconds(0.2f);
  EXPECT_NE(manager->progress->LocalEulerAngles().z, 0) << "it shakes";
  Frame::StepSeconds(0.4f);
  EXPECT_EQ(manager->progress->LocalEulerAngles(), Vec3(0)) << "and comes to rest";
  Scenes::LoadNow("Empty", Data::Array());
}

}  // namespace
