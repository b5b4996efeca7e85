/*
 * Tests how buildings and new districts make their entrance on the map. Queued slots are gathered
 * into one batch per district, with a delay for each building; touch is blocked from the first
 * queued slot until the last batch is done, and start and finish are announced once for the whole
 * run. A new district widens by its own animation, which sets the delays and volumes of the
 * buildings inside it. The other tests cover the sounds played as pieces appear, and the last one
 * runs the whole sequence on the loaded map.
 */
#include <set>

#include "behaviours/RandomizedAudioClip.h"
#include "engine/audio/SoundClip.h"
#include "engine/storage/Preferences.h"
#include "frame/LocalAppMetrics.h"
#include "frame/Onboarding.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/GlobeDistrict.h"
#include "globemap/LocationAnimationSettings.h"
#include "globemap/MapAnimationManager.h"
#include "globemap/MapLocation.h"
#include "globemap/MapLocationAnimation.h"
#include "globemap/MapLocationSlot.h"
#include "globemap/ScaleUpDistrictAnimation.h"
#include "placement/TouchParserManager.h"
#include "presentation/sound/AudioManager.h"
#include "tests/globemap/GlobeMap.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

/// A sequencer on the map without its strip, so that a batch needs no scrolling.
class MapAnimationManagerTest : public testing::Test {
 protected:
  // The templates and settings are filled in before anything is queued, and the two event counters
  // show how often a run is announced.
  MapAnimationManagerTest() {
    TestWorld::Enter("GlobeMap");
    manager_ = Make<MapAnimationManager>("Animations");
    manager_->BaseLocationAnimationSettings = Assets::Create<LocationAnimationSettings>();
    manager_->ScaffoldAnimationTemplate = Node::Create("Scaffolding");
    manager_->ScaffoldAnimationTemplate->SetActive(false);
    manager_->AnimationStarted.Add([this] { ++started_; });
    manager_->AnimationFinished.Add([this] { ++finished_; });
  }

  /// A slot with a build-up; `withBuilding` puts a building in it, which then waits for its scaffolding.
  static Ref<MapLocationSlot> Slot(bool withBuilding) {
    const Ref<MapLocationSlot> slot = Make<MapLocationSlot>("Slot");
    // The build-up has to sit on the slot's own node, since a slot without one is not queued at
    // all. The building goes in as a child named "Building", by which a test finds it again.
    slot->node()->AddComponent<MapLocationAnimation>();
    if (withBuilding) Make<MapLocation>("Building", slot->node());
    return slot;
  }
  static bool InputBlocked() { return TouchParserManager::Instance()->BlockAllInputs; }

  TestWorld world_;
  Ref<MapAnimationManager> manager_;
  int started_ = 0, finished_ = 0;
};

TEST_F(MapAnimationManagerTest, TheBuildingsOfABatchStartOneAfterAnotherAndEachDistrictHasItsOwnBatch) {
  const Ref<GlobeDistrict> city = Make<GlobeDistrict>("City"), farm = Make<GlobeDistrict>("Farm");
  List<Ref<MapLocationSlot>> slots;
  for (int i = 0; i < 3; ++i) {
    slots.Add(Slot(true));
    manager_->QueueBuildingAnimation(slots.Last(), city);
  }
  slots.Add(Slot(true));
  manager_->QueueBuildingAnimation(slots.Last(), farm);

  // Within a batch the delay is 0.3 s plus 0.4 s for each building ahead: 0.3, 0.7 and 1.1 for the
  // city. The farm has its own batch and begins again at 0.3.
  const float delays[] = {0.3f, 0.7f, 1.1f, 0.3f};
  for (int i = 0; i < 4; ++i) {
    const Ref<MapLocationAnimation> animation = slots[i]->GetComponent<MapLocationAnimation>();
    EXPECT_FLOAT_EQ(animation->Delay, delays[i]) << i;
    // No frame has run yet, so the delay, the waiting state and the zero scale are all set by the
    // queueing itself. Otherwise a building could be seen at full size before its turn.
    EXPECT_EQ(animation->GetState(), MapLocationAnimation::State::Delay) << i;
    EXPECT_EQ(slots[i]->node()->Find("Building")->LocalScale(), Vec3(0, 0, 1)) << "hidden until it goes up";
  }
  EXPECT_TRUE(manager_->IsRunningAnimation());
  EXPECT_FALSE(manager_->IsRunningAnimationStep()) << "the strip goes on while buildings go up";
}

TEST_F(MapAnimationManagerTest, TouchIsBlockedUntilTheLastBatchIsDoneAndTheEndIsAnnouncedOnce) {
  // Empty slots have nothing to put up, so both batches are over within a few frames and the test
  // needs no long wait.
  manager_->QueueBuildingAnimation(Slot(false), Make<GlobeDistrict>("City"));
  manager_->QueueBuildingAnimation(Slot(false), Make<GlobeDistrict>("Farm"));
  // Touch is blocked as soon as something is queued, before the first frame.
  EXPECT_TRUE(InputBlocked());
  Frame::Step(2);
  EXPECT_EQ(started_, 1);
  EXPECT_TRUE(InputBlocked());

  Frame::Step(10);
  EXPECT_FALSE(manager_->IsRunningAnimation());
  EXPECT_FALSE(InputBlocked());
  // Two batches ran, but they form one run: the second neither announces a new start nor lets an
  // end be announced between them.
  EXPECT_EQ(started_, 1);
  EXPECT_EQ(finished_, 1);
}

TEST_F(MapAnimationManagerTest, ASmallAppearSoundRightAfterAnotherIsDroppedButABigOneIsNot) {
  Make<AudioManager>("Audio");
  const auto clips = [](int samples) {
    const Ref<RandomizedAudioClip> clips = Assets::Create<RandomizedAudioClip>();
    // At 22050 samples a second, 2205 samples last 0.1 s. The big clip is one sample longer.
    clips->AvailableClips = {Assets::Create<SoundClip>(Waveform{22050, 1, std::vector<int16_t>(samples, 0)})};
    return clips;
  };
  manager_->environmentAppearSmall = clips(2205);
  manager_->environmentAppearBig = clips(2206);
  // Counts the active requests that hold this very clip, by reference, so small and big sounds are
  // told apart even though both are silent.
  const auto heard = [](Ref<RandomizedAudioClip> clips) {
    int count = 0;
    for (const Ref<AudioParams> request : AudioParams::AllActiveParams)
      count += request->Clip() == clips->AvailableClips[0];
    return count;
  };
  const auto building = [] { return Node::Create("Building"); };
  Frame::StepSeconds(0.1f);

  manager_->PlayEnvironmentAppearSound(building(), false);
  Frame::Step(2);  // 0.033 s later.
  manager_->PlayEnvironmentAppearSound(building(), false);
  // Both big sounds fall in the same frame as the dropped small one, and both have to be heard,
  // because the spacing applies to small sounds only.
  manager_->PlayEnvironmentAppearSound(building(), true);
  manager_->PlayEnvironmentAppearSound(building(), true);
  EXPECT_EQ(heard(manager_->environmentAppearSmall), 1);
  EXPECT_EQ(heard(manager_->environmentAppearBig), 2);
  // This makes five frames, or about 0.083 s, since the first small sound, which is far enough
  // apart. That first one lasts 0.1 s and is still active, so the count reaches 2.
  Frame::Step(3);
  manager_->PlayEnvironmentAppearSound(building(), false);
  EXPECT_EQ(heard(manager_->environmentAppearSmall), 2);
}

// How a piece sounds as it pops up is for show: which variation, how loud and how high leave the game's next draw as
// it would have been, so that a district building up shifts nothing that chance decides later.
TEST_F(MapAnimationManagerTest, AppearSoundsLeaveTheGamesChanceAsItWas) {
  Make<AudioManager>("Audio");
  const Ref<RandomizedAudioClip> clips = Assets::Create<RandomizedAudioClip>();
  for (int i = 0; i < 3; ++i) {
    clips->AvailableClips.Add(Assets::Create<SoundClip>(Waveform{22050, 1, std::vector<int16_t>(2205 + i, 0)}));
  }
  // Small and big share one set of clips here, so the choice of variation is the same whichever is
  // asked for.
  manager_->environmentAppearSmall = manager_->environmentAppearBig = clips;
  const GamesChance gameChance(7);
  std::set<Ref<SoundClip>> heard;
  for (int i = 0; i < 12; ++i) {
    // Big sounds are never dropped for coming too close together, so all twelve play within one
    // frame and the last active request belongs to this call.
    manager_->PlayEnvironmentAppearSound(Node::Create("Building"), true);
    heard.insert(AudioParams::AllActiveParams.Last()->Clip());
  }
  EXPECT_EQ(Random::Value(), gameChance.Next());
  EXPECT_EQ(heard.size(), 3u) << "one variation only";
}

TEST_F(MapAnimationManagerTest, ANewDistrictsBuildingsFollowEachOtherAndAreQuieterTheMoreThereAre) {
  struct Case {
    int buildings;
    float firstVolume;
  };
  // One building plays at full volume, and with nine the volume is down to 0.6. Twelve give 0.6 as
  // well, so it goes no lower.
  for (const Case& c : {Case{1, 1}, Case{9, 0.6f}, Case{12, 0.6f}}) {
    const Ref<GlobeDistrict> district = Make<GlobeDistrict>("New");
    const Ref<ScaleUpDistrictAnimation> widening = district->node()->AddComponent<ScaleUpDistrictAnimation>();
    List<Ref<MapLocationAnimation>> buildings;
    for (int i = 0; i < c.buildings; ++i) {
      const Ref<MapLocationSlot> slot = Slot(true);
      // Run() is handed no slots, so it has to find them below the district. They must be attached
      // before it is called.
      slot->transform()->SetParent(district->node());
      buildings.Add(slot->GetComponent<MapLocationAnimation>());
    }
    widening->Run(nullptr, nullptr);
    EXPECT_FLOAT_EQ(buildings[0]->AudioVolume, c.firstVolume) << c.buildings;
    EXPECT_FLOAT_EQ(buildings[0]->Delay, 0.6f) << c.buildings;
    // The first building waits 0.6 s and each later one a gap of 0.2 s more, so the second is due
    // at 0.8 s. With a single building there is no second to look at.
    if (c.buildings > 1) EXPECT_FLOAT_EQ(buildings[1]->Delay, 0.8f) << c.buildings;
    // The district takes its slots with it, and the extra frame lets the removal take effect
    // before the next case builds its own.
    Destroy(district->node());
    Frame::Step();
  }
}

TEST_F(MapAnimationManagerTest, EmptySlotsHoldTheFirstBuildingBackByTwoGapsAtMostAndAreAllDoneAtOnce) {
  const Ref<GlobeDistrict> district = Make<GlobeDistrict>("New");
  const Ref<ScaleUpDistrictAnimation> widening = district->node()->AddComponent<ScaleUpDistrictAnimation>();
  List<Ref<MapLocationAnimation>> slots;
  // Three empty slots come before the only building, one more than the two that may add to its
  // wait.
  for (bool withBuilding : {false, false, false, true}) {
    const Ref<MapLocationSlot> slot = Slot(withBuilding);
    slot->transform()->SetParent(district->node());
    slots.Add(slot->GetComponent<MapLocationAnimation>());
  }
  widening->Run(nullptr, nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(slots[i]->GetState(), MapLocationAnimation::State::Finished) << i;
  // 0.6 s plus two gaps of 0.2 s make 1.0 s. Counting all three empty slots would give 1.2 s.
  EXPECT_FLOAT_EQ(slots[3]->Delay, 1.0f);
}

TEST_F(MapAnimationManagerTest, ASlotWithoutABuildUpQueuesNothing) {
  // This slot has no build-up on its node, so there is nothing to wait for and touch must stay
  // open.
  manager_->QueueBuildingAnimation(Make<MapLocationSlot>("Bare"), Make<GlobeDistrict>("City"));
  EXPECT_FALSE(manager_->IsRunningAnimation());
  EXPECT_FALSE(InputBlocked());
}

}  // namespace

namespace {

/// The shipped map with three districts, of which the last is new to the player.
class MapAnimationManagerOnTheMapTest : public GlobeMap {
 protected:
  // Onboarding, the load count and the hub all have to be in place before the scene loads, as the
  // map starts on them at once. Only Districts 0 and 1 are start districts, so District 2 counts
  // as new.
  void OpenWithNewLastDistrict() {
    Onboarding::SetEnabled(true);
    LocalAppMetrics::SetSceneLoadCount(PlaysetPlugin::GLOBAL_MAP, 2);
    const Ref<District> city = Assets::Load<District>("Data/Vudiz/Districts/ZavedadudaCity");
    hub = Assets::Create<DistrictHub>();
    for (int i = 0; i < 3; i++) {
      const Ref<District> district = Assets::Create<District>();
      district->Name = fmt::format("District {}", i);
      district->DistrictTemplateReference = city->DistrictTemplateReference;
      hub->Districts.Add(district);
      if (i < 2) hub->StartDistricts.Add(district);
    }
    Assets::Register(DistrictHub::RESOURCE_PATH, hub);
    Scenes::Load("GlobeMap");
    Frame::Step(2);
    controller = GlobeMapController::GetInstance();
    manager = controller->DistrictManager;
    scroller = controller->Scroller;
  }
};

TEST_F(MapAnimationManagerOnTheMapTest, ANewDistrictWidensIntoTheStripWithTouchBlockedAndIsRememberedAsSeen) {
  OpenWithNewLastDistrict();
  const Ref<MapAnimationManager> animations = controller->AnimationManager;
  int finished = 0;
  animations->AnimationFinished.Add([&] { ++finished; });
  // Unlike a batch of buildings, a widening district counts as a step, which the strip has to wait
  // for. The newcomer is not in the strip yet, so two districts are listed.
  EXPECT_TRUE(animations->IsRunningAnimationStep());
  EXPECT_EQ(manager->GetDistricts().Count(), 2);
  Frame::StepSeconds(1);
  EXPECT_TRUE(TouchParserManager::Instance()->BlockAllInputs);

  // With the second above this makes nine in all, enough for the widening and the buildings inside
  // it to finish.
  Frame::StepSeconds(8);
  EXPECT_FALSE(animations->IsRunningAnimation());
  EXPECT_FALSE(TouchParserManager::Instance()->BlockAllInputs);
  EXPECT_EQ(finished, 1);
  ASSERT_EQ(manager->GetDistricts().Count(), 3);
  const Ref<GlobeDistrict> inserted = manager->GetDistricts()[2].District;
  EXPECT_FLOAT_EQ(inserted->transform()->LocalScale().x, 1);
  EXPECT_FALSE(inserted->GetComponent<ScaleUpDistrictAnimation>()) << "the animation leaves its district";
  // The mark is stored under a fixed prefix followed by the district's Name, so renaming a
  // district would lose it.
  EXPECT_EQ(Preferences::GetInt("unlocked_district_District 2"), 1);
}

}  // namespace
