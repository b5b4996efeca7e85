/*
 * Checks how a location picks one season's decorations and lets the player hide them. Open() sets
 * the mock remote config, then builds a SeasonalScene whose seasons have those config keys; the
 * scene shows the decorations of the season it picks and offers the overlay's button. A tap on the
 * button runs the flash, swaps the decorations and stores the choice in Preferences, where the
 * next scene finds it. Shown() turns the state of all decorations into one string to compare.
 */
#include "engine/storage/Preferences.h"
#include "graphics/animation/UISvg.h"
#include "objects/ComponentContainer.h"
#include "online/config/MockupRemoteConfigs.h"
#include "online/config/RemoteConfigManager.h"
#include "presentation/scenery/SeasonalScene.h"
#include "presentation/scenery/SeasonalToggleButton.h"
#include "startscreen/PlaySceneUI.h"
#include "tests/graphics/TestArt.h"
#include "tests/support/Support.h"

namespace {

/// A location's overlay with its flash and seasonal button, and the seasons "WINTER", "SPRING" and "AUTUMN", each
/// with two decorations.
class SeasonalSceneTest : public testing::Test {
 protected:
  SeasonalSceneTest() {
    Scenes::LoadNow("Empty", Data::Array());
    Preferences::Unload();
    std::vector<art::Source> icons;
    // "AUTUMN" gets no drawings and no entry in the button's icons, which the last test relies on.
    for (const char* name : {"WINTER-on", "WINTER-off", "SPRING-on", "SPRING-off"}) {
      icons.push_back(Svg(name, Square("fill='red'")));
    }
    UseDrawings(icons);
    // The mock mode and its values are not part of the scene, so the destructor has to undo them
    // as well as load an empty scene.
    RemoteConfigManager::I()->SetToMockupMode(true, false);
    overlay = Make<PlaySceneUI>("Overlay");
    overlay->flashImage = Make<UiImage>("Flash", overlay->node());
    overlay->flashImage->node()->SetActive(false);
    // The flash is clear at 0, fully opaque at 0.2 seconds and clear again at 0.6, so the tests
    // step 0.7 seconds to be past its end.
    overlay->flashAlphaCurve = AnimationCurve::Linear({{0, 0}, {0.2f, 1}, {0.6f, 0}});
    overlay->SeasonalToggleButton = Make<SeasonalToggleButton>("Seasonal", overlay->node());
    button()->onIconMesh = IconMesh("On");
    button()->offIconMesh = IconMesh("Off");
    for (const char* season : {"WINTER", "SPRING"}) {
      button()->icons.Add({season, Icon(season, "on"), Icon(season, "off")});
    }
    // It starts hidden, so finding it active later means that a scene has offered it.
    button()->node()->SetActive(false);
  }
  ~SeasonalSceneTest() override {
    RemoteConfigManager::I()->SetToMockupMode(false, false);
    MockupRemoteConfigs::ResetToDefaults();
    Scenes::LoadNow("Empty", Data::Array());
  }

  Ref<SeasonalToggleButton> button() const { return overlay->SeasonalToggleButton; }
  Ref<UISvg> IconMesh(const std::string& name) const { return Make<UISvg>(name, button()->node()); }
  static SVGMeshResource::Reference Icon(const std::string& season, const std::string& state) {
    return Drawing(season + "-" + state);
  }

  /// Switches the seasons on and off, then opens the location.
  Ref<SeasonalScene> Open(std::initializer_list<std::pair<const char*, bool>> seasons) {
    for (const auto& [season, on] : seasons) MockupRemoteConfigs::RefreshConfigValue(season, on);
    RemoteConfigManager::I()->Refresh();
    // Decorations are made on the first call only, and a second visit uses the same ones. A season
    // first named in a later call would therefore have none.
    if (decorations.empty()) {
      for (const auto& [season, on] : seasons) {
        for (int i = 0; i < 2; ++i) decorations[season].Add(Make<ComponentContainer>(fmt::format("{} {}", season, i)));
      }
    }
    return Node::Create("Seasons")->AddComponent<SeasonalScene>([&](SeasonalScene& made) {
      // The order of the list becomes the order of AvailableSeasons, which decides between two
      // seasons that are both on.
      for (const auto& [season, on] : seasons) {
        SeasonalScene::SeasonInfo info{.RemoteConfigBooleanKey = season};
        for (const auto decoration : decorations[season]) info.Decorations.Add({decoration});
        made.AvailableSeasons.Add(info);
      }
    });
  }

  /// For each season, whether its decorations show.
  std::string Shown() const {
    std::string shown;
    // The map goes by key, so the seasons come out in alphabetical order whatever order Open() was
    // given. Each has one sign per decoration, then its name and a space, as in "++WINTER ".
    for (const auto& [season, items] : decorations) {
      for (const auto item : items) shown += item->node()->IsActiveSelf() ? "+" : "-";
      shown += season + " ";
    }
    return shown;
  }

  Ref<PlaySceneUI> overlay;
  std::map<std::string, List<Ref<ComponentContainer>>> decorations;
};

TEST_F(SeasonalSceneTest, OnlyTheFirstSeasonThatIsOnShowsAndIsOffered) {
  const auto scene = Open({{"AUTUMN", false}, {"SPRING", true}, {"WINTER", true}});
  EXPECT_EQ(Shown(), "--AUTUMN ++SPRING --WINTER ");
  EXPECT_EQ(scene->GetCurrentSeasonID(), "SPRING");
  EXPECT_TRUE(button()->node()->IsActiveSelf());
  EXPECT_EQ(button()->onIconMesh->SvgReference().Filename32, Icon("SPRING", "on").Filename32);
  EXPECT_TRUE(button()->onIconMesh->node()->IsActiveSelf());
  EXPECT_FALSE(button()->offIconMesh->node()->IsActiveSelf());
}

TEST_F(SeasonalSceneTest, WithoutASeasonNothingShowsAndTheButtonStaysAway) {
  Open({{"SPRING", false}, {"WINTER", false}});
  EXPECT_EQ(Shown(), "--SPRING --WINTER ");
  EXPECT_FALSE(button()->node()->IsActiveSelf());
}

TEST_F(SeasonalSceneTest, HidingWaitsForTheFlashAndLastsToTheNextVisit) {
  const auto scene = Open({{"WINTER", true}});
  // A tap is an enter followed by a release.
  button()->OnEnter();
  button()->OnRelease();
  EXPECT_EQ(Shown(), "++WINTER ") << "the change waits until the screen is white";
  Frame::StepSeconds(0.7f);
  EXPECT_EQ(Shown(), "--WINTER ");
  // The fallback of -1 tells a stored 0 from a setting that was never written.
  EXPECT_EQ(Preferences::GetInt("WINTER_enabled", -1), 0);
  EXPECT_TRUE(button()->offIconMesh->node()->IsActiveSelf());
  EXPECT_FALSE(overlay->flashImage->node()->IsActiveSelf());

  // This leaves the location: the old scene goes, the button is hidden as at the start, and a
  // frame passes before the next visit. Preferences stay loaded, so the stored 0 is still there to
  // be found.
  Destroy(scene->node());
  button()->node()->SetActive(false);
  Frame::Step();
  Open({{"WINTER", true}});
  EXPECT_EQ(Shown(), "--WINTER ");
}

TEST_F(SeasonalSceneTest, AFingerThatSlidOffTheButtonTogglesNothing) {
  Open({{"WINTER", true}});
  button()->OnEnter();
  button()->OnExit();
  button()->OnRelease();
  // Waiting out a whole flash makes sure that a late change would be seen too.
  Frame::StepSeconds(0.7f);
  EXPECT_EQ(Shown(), "++WINTER ");
  EXPECT_FALSE(Preferences::Has("WINTER_enabled"));
}

TEST_F(SeasonalSceneTest, ASeasonWithoutIconsBorrowsTheFirst) {
  // The capture has to exist before Open(), which is when the message is logged.
  LogCapture log;
  Open({{"AUTUMN", true}});
  EXPECT_TRUE(log.Contains("Seasonal ID toggle button not implemented for AUTUMN"));
  // "WINTER" is the first entry that the fixture adds to the button's icons.
  EXPECT_EQ(button()->onIconMesh->SvgReference().Filename32, Icon("WINTER", "on").Filename32);
}

}  // namespace
