/*
 * Drives the onboarding controller directly, without a scene, by setting what it decides from: two
 * banner preferences, the load count of the map scene, the list of waiting gifts and the buildings
 * of the current district. Most of these live in static stores, so a test sets them before it asks
 * the controller anything. Banner and button questions are answered at once, while the gift
 * tooltip is announced through an event as beats come in.
 */
#include <functional>

#include "engine/storage/Preferences.h"
#include "frame/LocalAppMetrics.h"
#include "frame/Onboarding.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/Building.h"
#include "globemap/District.h"
#include "globemap/GlobeMapOnboardingController.h"
#include "globemap/KeepBannerInfoAcrossScenesSorryForThis.h"
#include "online/services/GiftServiceManager.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

class GlobeMapOnboardingControllerTest : public testing::Test {
 protected:
  GlobeMapOnboardingControllerTest() {
    Onboarding::SetEnabled(true);
    // A count of 2 stands for a returning player. Tests about a first visit lower it to 1
    // themselves.
    LocalAppMetrics::SetSceneLoadCount(PlaysetPlugin::GLOBAL_MAP, 2);
  }
  // The gift list is static and outlives the fixture, so a gift left in it would carry over into
  // the next test.
  ~GlobeMapOnboardingControllerTest() override { GiftServiceManager::unlockableGifts.Clear(); }

  /// A returning player done with the creator banner, a gift waiting and a post office in the centre district.
  void ReadyForGiftTooltip(GlobeMapOnboardingController& controller) {
    // The banner holds the tooltip back for as long as it is still due, so it has to be tapped
    // away first.
    controller.ccShortcutBanner.RegisterTap();
    GiftServiceManager::unlockableGifts = {{.giftId = "Kite"}};
    auto postOffice = Assets::Create<Building>();
    postOffice->Name = GlobeMapOnboardingController::NAME_OF_POST_OFFICE_BUILDING;
    // The post office comes second on purpose: the search has to go past the first building and
    // match by name.
    city_->DefaultBuildings = {Assets::Create<Building>(), postOffice};
    controller.SetGiftTooltipAnchor(Node::Create("tooltip_anchor"));
    controller.CurrentDistrict = [this] { return city_; };
    controller.OnGiftTooltipShouldAppear.Add([this] { ++tooltips_; });
  }

  TestWorld world_;
  GlobeMapOnboardingController controller_;
  Ref<District> city_ = Assets::Create<District>();
  int tooltips_ = 0;
};

TEST_F(GlobeMapOnboardingControllerTest, TheCreatorBannerShowsOnFourVisitsUnlessTapped) {
  struct Case {
    int shownBefore;
    bool tapped;
    bool shows;
  };
  // The limit is four showings: with 3 behind it the banner still shows, with 4 it does not, and a
  // tap ends it even at 0.
  for (const Case& c : {Case{0, false, true}, Case{3, false, true}, Case{4, false, false}, Case{0, true, false}}) {
    Preferences::SetInt("cc_shortcut_banner_shown_count", c.shownBefore);
    Preferences::SetInt("cc_shortcut_banner_dont_show_again", c.tapped ? 1 : 0);
    EXPECT_EQ(controller_.ShouldShowCCShortcutBanner(), c.shows) << c.shownBefore << " shown, tapped " << c.tapped;
    // The saved progress comes from the same decision, so a banner that is due gives
    // "during-banner" and one that is not gives "post-banner".
    controller_.NotifyInitUI();
    EXPECT_EQ(KeepBannerInfoAcrossScenesSorryForThis::GetCCBannerLastSavedProgressAsString(),
              c.shows ? "during-banner" : "post-banner");
  }

  // The last case left the tapped mark set. With both keys removed the count starts from nothing,
  // so three showings leave one more and the fourth uses it up.
  Preferences::Remove("cc_shortcut_banner_shown_count");
  Preferences::Remove("cc_shortcut_banner_dont_show_again");
  for (int visit = 0; visit < 3; ++visit) controller_.NotifyShowedCCShortcutBanner();
  EXPECT_TRUE(controller_.ShouldShowCCShortcutBanner());
  controller_.NotifyShowedCCShortcutBanner();
  EXPECT_FALSE(controller_.ShouldShowCCShortcutBanner());
}

TEST_F(GlobeMapOnboardingControllerTest, ANewPlayerSeesNoHomeOrCreatorButtonOnTheFirstVisitOnly) {
  // The buttons are held back only for a player who is still to play the introduction, so without
  // this the checks below would say nothing.
  ASSERT_TRUE(Onboarding::ShouldPlayFTUE());
  LocalAppMetrics::SetSceneLoadCount(PlaysetPlugin::GLOBAL_MAP, 1);
  EXPECT_FALSE(controller_.ShouldShowHomeButton());
  EXPECT_FALSE(controller_.ShouldShowCCShortcutButton());
  EXPECT_FALSE(controller_.ShouldShowCCShortcutBanner());
  LocalAppMetrics::SetSceneLoadCount(PlaysetPlugin::GLOBAL_MAP, 2);
  EXPECT_TRUE(controller_.ShouldShowHomeButton());
  EXPECT_TRUE(controller_.ShouldShowCCShortcutBanner());
}

TEST_F(GlobeMapOnboardingControllerTest, EveryFourthBeatAtRestLooksForThePostOffice) {
  ReadyForGiftTooltip(controller_);
  // The tooltip is announced again on each matching beat, not once per visit, which is why nine
  // beats give three.
  for (int beat = 0; beat < 9; ++beat) controller_.Beat(beat);
  EXPECT_EQ(tooltips_, 3);  // Beats 0, 4 and 8.

  // Beat 4 would match, but a moving strip suppresses it. The same beat counts again once the
  // scroll has finished at a district.
  controller_.NotifyStartScrolling();
  controller_.Beat(4);
  EXPECT_EQ(tooltips_, 3);
  controller_.NotifyFinishScrollToDistrict(city_);
  controller_.Beat(4);
  EXPECT_EQ(tooltips_, 4);
}

TEST_F(GlobeMapOnboardingControllerTest, TheGiftTooltipWaitsForGiftsThePostOfficeAndTheBanner) {
  struct Case {
    const char* what;
    std::function<void(GlobeMapOnboardingController&, District&)> spoil;
  };
  // Each case takes away one condition after all of them were met, so a failure names the
  // condition that was ignored. The first case takes away nothing and proves that the setup itself
  // leads to a tooltip.
  const Case cases[] = {
      {"nothing spoilt", [](auto&, auto&) {}},
      {"first visit", [](auto&, auto&) { LocalAppMetrics::SetSceneLoadCount(PlaysetPlugin::GLOBAL_MAP, 1); }},
      {"banner still due", [](auto&, auto&) { Preferences::SetInt("cc_shortcut_banner_dont_show_again", 0); }},
      {"no gift waits", [](auto&, auto&) { GiftServiceManager::unlockableGifts.Clear(); }},
      {"no post office here", [](auto&, District& city) { city.DefaultBuildings.Clear(); }},
      {"no anchor", [](GlobeMapOnboardingController& c, auto&) { c.SetGiftTooltipAnchor({}); }},
  };
  for (const Case& c : cases) {
    GlobeMapOnboardingController controller;
    // This restores the gifts, the buildings, the anchor and the tap that an earlier case may have
    // spoilt. The load count is not part of it and is put back separately, before the spoiling.
    ReadyForGiftTooltip(controller);
    LocalAppMetrics::SetSceneLoadCount(PlaysetPlugin::GLOBAL_MAP, 2);
    c.spoil(controller, *city_);
    tooltips_ = 0;
    controller.Beat(0);
    // The address comparison holds for the first case alone. It works because c is a reference
    // into the array; a copy would have another address.
    EXPECT_EQ(tooltips_, &c == cases ? 1 : 0) << c.what;
  }
}

}  // namespace
