#include "behaviours/FadeQuad.h"
#include "engine/audio/SoundListener.h"
#include "engine/render/Material.h"
#include "engine/scene/Document.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Files.h"
#include "frame/GUICamera.h"
#include "frame/LoadingManager.h"
#include "frame/LoadingManagerSettings.h"
#include "frame/PlaysetPlugin.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"
#include "host/DesktopHost.h"
#include "kit/reachkit/Facade.h"
#include "placement/TouchParserManager.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

class LoadingManagerTest : public testing::Test {
 protected:
  LoadingManagerTest() {
    Host::Install(std::make_unique<DesktopHost>());
    Files::Disk().CreateFolder(Files::DataFolder());
    TestWorld::Enter("RidoVarirStart");
    Kelo::ReachKit::Facade::OnApplicationStart();
  }

  /// The analytics events so far, one a line.
  static std::string Events() {
    const std::filesystem::path file = Files::DataFolder() / "events.log";
    return Files::Disk().Exists(file) ? Files::Read(file) : "";
  }

  struct Look {
    bool screen;
    float flash;
  };

  /// What each frame of a transition to the map shows, until it has ended.
  static std::vector<Look> Transition() {
    LoadingManager::TransitionToScene(PlaysetPlugin::GetMap());
    std::vector<Look> looks;
    for (int frame = 0; frame < 600 && (looks.size() < 10 || LoadingManager::LockGuiInteractions); ++frame) {
      Frame::Step();
      looks.push_back({LoadingManager::IsLoadingScreenVisible(), LoadingManager::Instance()->FadeQuad->GetAlpha()});
    }
    EXPECT_EQ(Scenes::ActiveName(), "GlobeMap");
    return looks;
  }

  TestWorld world_;
};

TEST_F(LoadingManagerTest, TheIntroGivesWayToTheLoadingScreenWithNoFlashAndLaterScenesChangeBehindOne) {
  TestWorld::Enter("Intro");
  std::vector<Look> looks = Transition();
  auto firstScreen = std::ranges::find_if(looks, &Look::screen);
  ASSERT_NE(firstScreen, looks.end());
  for (auto look = looks.begin(); look <= firstScreen; ++look) EXPECT_EQ(look->flash, 0) << look - looks.begin();
  EXPECT_EQ(std::ranges::max(looks, {}, &Look::flash).flash, 1) << "the start scene comes behind a flash";

  looks = Transition();
  firstScreen = std::ranges::find_if(looks, &Look::screen);
  ASSERT_NE(firstScreen, looks.end());
  EXPECT_EQ(std::ranges::max(std::ranges::subrange(looks.begin(), firstScreen), {}, &Look::flash).flash, 1);
}

TEST_F(LoadingManagerTest, TheSingleIconStyleTakesTheFirstSettingsOfTheCurrentApp) {
  const Ref<LoadingManagerSettings> settings = Assets::Create<LoadingManagerSettings>();
  const std::string app = PlaysetPlugin::GetCurrentAppConfigurationID();
  try {
    settings->QuadMaterial();
    ADD_FAILURE() << "no item is for the app";
  } catch (const ContentError& error) {
    EXPECT_EQ(error.what(), "Could not find loading manager quad material for current app " + app);
  }
  EXPECT_FALSE(settings->IconsAnimationAsset());

  const Ref<Material> first = Material::Create(Shader::kTransparent), second = Material::Create(Shader::kTransparent);
  const Ref<MeshAnimationAsset> icons = Assets::Create<MeshAnimationAsset>();
  settings->SettingItems = {
      {"no.such.app", first, "", {}}, {app.substr(4, 6), second, "", icons}, {app, first, "", {}}};
  EXPECT_EQ(settings->QuadMaterial(), second);
  EXPECT_EQ(settings->IconsAnimationAsset(), icons);
}

TEST_F(LoadingManagerTest, TheSingleIconStyleNamesWhatItLacksAndTheThemesStayInUse) {
  const Ref<LoadingManager> manager = LoadingManager::Instance();
  LogCapture log;
  manager->SetIconMaterialStandalone();
  EXPECT_THAT(log.errors, testing::ElementsAre("settings.IconMaterial == null"));
  EXPECT_FALSE(manager->IconAnimator->Animation());
  manager->SetRandomIconStandalone();
  EXPECT_FALSE(manager->IconSceneObject->IsActiveSelf());
  LoadingManager::TransitionToScene(PlaysetPlugin::GetMap());
  for (int frame = 0; frame < 600 && LoadingManager::LockGuiInteractions; ++frame) Frame::Step();
  EXPECT_EQ(Scenes::ActiveName(), "GlobeMap");
  EXPECT_FALSE(manager->IconSceneObject->IsActiveSelf());
}

TEST_F(LoadingManagerTest, ALocationsEntryReportsItsWholeLoadingSeconds) {
  const std::pair<double, int> cases[] = {{0.4, 0}, {5.9, 5}, {65.2, 65}, {3725, 3725}};
  for (const auto& [seconds, reported] : cases) {
    LoadingManager::PrepareEnterLocation("LoftApartment", "Zavedaduda City");
    Time::Advance(seconds);
    LoadingManager::FinishEnterLocation();
    std::string events = Events();
    const std::string lastLine = events.substr(events.rfind("Location Entry"));
    EXPECT_THAT(lastLine, testing::HasSubstr(fmt::format(R"("Loading Time":{})", reported))) << seconds;
    EXPECT_THAT(lastLine, testing::HasSubstr(R"("District Name":"Zavedaduda City")"));
  }
}

TEST_F(LoadingManagerTest, TheOldScenesSoundFallsAsTheScreenAppearsAndTheNewOnesRisesOnlyInTheLastClearing) {
  LoadingManager::Instance();  // Made at launch, in silence.
  SoundListener::SetVolume(1);
  LoadingManager::TransitionToScene(PlaysetPlugin::GetMap());
  struct Sample {
    float volume;
    bool screen, blocked;
  };
  std::vector<Sample> samples;
  for (int frame = 0; frame < 600 && (samples.empty() || LoadingManager::IsLoadingScene ||
                                      LoadingManager::LockGuiInteractions || samples.size() < 10);
       ++frame) {
    Frame::Step();
    samples.push_back({SoundListener::Volume(), LoadingManager::IsLoadingScreenVisible(),
                       TouchParserManager::Instance()->BlockAllInputs});
  }
  ASSERT_EQ(Scenes::ActiveName(), "GlobeMap");
  const auto firstScreen = std::ranges::find_if(samples, &Sample::screen);
  const auto lastScreen = std::ranges::find_if(samples.rbegin(), samples.rend(), &Sample::screen).base();
  ASSERT_NE(firstScreen, samples.end());

  // The whitening over the old scene keeps its sound; the clearing to the loading screen takes it away.
  for (auto sample = samples.begin(); sample != firstScreen; ++sample) EXPECT_FLOAT_EQ(sample->volume, 1);
  EXPECT_NEAR(std::next(firstScreen, 24)->volume, 0.5f, 0.05f) << "halfway through that clearing";
  EXPECT_LT(std::next(firstScreen, 47)->volume, 0.05f);
  // Silent while the screen is up, and through the first half of the last clearing, when touches are still blocked.
  for (auto sample = std::next(firstScreen, 48); sample != lastScreen; ++sample) {
    EXPECT_LT(sample->volume, 0.05f);
    EXPECT_TRUE(sample->blocked);
  }
  for (int frame = 0; frame < 22; ++frame) {
    EXPECT_LT(std::next(lastScreen, frame)->volume, 0.05f) << frame;
    EXPECT_TRUE(std::next(lastScreen, frame)->blocked) << frame;
  }
  // Then the sound rises and fingers reach the scene again.
  EXPECT_FALSE(std::next(lastScreen, 26)->blocked);
  EXPECT_GT(std::next(lastScreen, 26)->volume, 0.5f);
  EXPECT_NEAR(samples.back().volume, 1, 0.05f);
}

// Which picture a change of scene shows is for show: the game's next draw is the one that it would have been without
// the changes, so that going from place to place shifts nothing that chance decides there.
TEST_F(LoadingManagerTest, WhichPictureAChangeOfSceneShowsLeavesTheGamesChanceAsItWas) {
  const Ref<LoadingManager> manager = LoadingManager::Instance();
  manager->SetIconMaterial();
  const GamesChance gameChance(7);
  for (int i = 0; i < 6; ++i) manager->SetRandomIcon();
  EXPECT_EQ(Random::Value(), gameChance.Next());
}

// The loading screen is shown on the first interface camera that a search of the scenes finds, its own kept across
// scenes unless a scene brings one; it is found without the search wherever there is only one that could be found.
TEST_F(LoadingManagerTest, TheLoadingScreenFindsTheInterfaceCameraThatASearchOfTheScenesWould) {
  LoadingManager::Instance();
  const auto same = [] { return GUICamera::FindActive() == Scenes::Find<GUICamera>(); };
  EXPECT_TRUE(same());
  const Ref<Node> kept = Node::Create("Interface");
  kept->KeepAcrossScenes();
  kept->AddComponent<GUICamera>();
  EXPECT_TRUE(same());
  const Ref<Node> original = Document::BuildTemplate(Data::FromJson(R"({"components": [{"class": "GUICamera"}]})"));
  const Ref<Node> ahead = CopyAhead(original);
  EXPECT_TRUE(same()) << "neither a template nor a copy made ahead is in a scene";
  const Ref<Node> brought = Instantiate(original);
  EXPECT_EQ(GUICamera::FindActive(), brought->GetComponent<GUICamera>()) << "the scene's comes first";
  brought->SetActive(false);
  EXPECT_TRUE(same());
  brought->SetActive(true);
  Place(ahead);
  EXPECT_EQ(GUICamera::FindActive(), brought->GetComponent<GUICamera>());
  DestroyNow(brought);
  EXPECT_EQ(GUICamera::FindActive(), ahead->GetComponent<GUICamera>());
  DestroyNow(ahead);
  EXPECT_TRUE(same());
  kept->SetActive(false);
  EXPECT_TRUE(same());
}

}  // namespace
