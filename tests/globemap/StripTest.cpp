/*
 * Drives the strip of three districts that the globe map shows at a time, and the looped index
 * that scrolls it. The looped index is a float without bounds; wrapped by the number of districts,
 * it names the district in the centre. Most tests go through the GlobeMap fixture: Open() builds a
 * map with some number of districts, JumpTo() sets the looped index, and the manager or controller
 * is then asked what stands where. What the map remembers between openings goes through
 * Preferences, so a test about opening has to write its value before Open().
 */
#include "engine/storage/Preferences.h"
#include "frame/Onboarding.h"
#include "globemap/GlobeMapUI.h"
#include "homedesigner/exterior/HomeDesignerDistrictView.h"
#include "tests/globemap/GlobeMap.h"

TEST(DistrictIndex, LoopedIndicesComeBackIntoTheStrip) {
  struct Case {
    float looped;
    int count, loops;
    float unlooped;
  };
  // The loop count is the floor of looped / count, and the unlooped index is what remains after
  // taking those laps away. For -25.25 with 4 districts, -25.25 / 4 is about -6.3, which floors to
  // -7, and -25.25 + 28 gives 2.75. Cutting towards zero would give -6 laps and a negative index.
  for (const Case& c : {Case{9.6f, 10, 0, 9.6f}, Case{11, 10, 1, 1}, Case{-0.5f, 10, -1, 9.5f}, Case{-13, 10, -2, 7},
                        Case{3, 3, 1, 0}, Case{-25.25f, 4, -7, 2.75f}}) {
    EXPECT_EQ(GlobeMapDistrictManager::LoopCount(c.looped, c.count), c.loops) << c.looped;
    EXPECT_NEAR(GlobeMapDistrictManager::UnloopedIndex(c.looped, c.count), c.unlooped, 1e-4f) << c.looped;
    // Whole values also go through the integer overload, which has to agree exactly and not just
    // nearly.
    if (c.looped == std::floor(c.looped)) {
      EXPECT_EQ(GlobeMapDistrictManager::UnloopedIndex(static_cast<int>(c.looped), c.count), c.unlooped);
    }
  }
}

TEST_F(GlobeMap, ThreeDistrictsStandOnTheStripAndTheLastIsLeftOfTheFirst) {
  Open(5);
  // The shown districts are ordered left, centre, right. With five districts opened at 0, the left
  // one is index 4, which therefore stands at -kWidth and not at 4 * kWidth.
  const auto& shown = manager->GetShownDistricts();
  EXPECT_EQ(shown[0].Index, 4);
  EXPECT_EQ(shown[1].Index, 0);
  EXPECT_EQ(shown[2].Index, 1);
  for (const auto& district : manager->GetDistricts()) {
    const bool onStrip = district.Index == 4 || district.Index <= 1;
    EXPECT_EQ(district.District->IsActive(), onStrip) << district.Index;
    // Districts 2 and 3 are off the strip, so they are inactive and also moved out to the common
    // offset.
    EXPECT_EQ(district.District->transform()->Position().x, onStrip
                                                                ? (district.Index == 4 ? -1 : district.Index) * kWidth
                                                                : GlobeMapDistrictManager::INACTIVE_DISTRICT_OFFSET);
  }
}

TEST_F(GlobeMap, ScrollingOnBringsTheFirstDistrictRoundAgain) {
  Open(4);
  // Nine steps over four districts pass the seam twice. The centre district has to stand at x = 0
  // every time, so positions follow from the place on the strip and do not grow with the looped
  // index.
  for (int looped = 1; looped <= 9; looped++) {
    JumpTo(static_cast<float>(looped));
    const auto& shown = manager->GetShownDistricts();
    EXPECT_EQ(shown[1].Index, looped % 4);
    EXPECT_NEAR(shown[1].District->transform()->Position().x, 0, 1e-3f);
    EXPECT_NEAR(shown[0].District->transform()->Position().x, -kWidth, 1e-3f);
    EXPECT_NEAR(shown[2].District->transform()->Position().x, kWidth, 1e-3f);
    EXPECT_EQ(manager->GetClosestDistrictIndex(), looped % 4);
  }
}

TEST_F(GlobeMap, AFarJumpBringsTheDistrictsIntoPlaceTenStepsAFrame) {
  Open(4);
  JumpTo(25);
  EXPECT_EQ(manager->GetShownDistricts()[1].Index, 2);  // Ten steps in, of twenty-five.
  // The fifteen steps left take two more frames, ten and then five. The centre is then 25 % 4 = 1.
  Frame::Step(2);
  EXPECT_EQ(manager->GetShownDistricts()[1].Index, 1);
  EXPECT_NEAR(manager->GetShownDistricts()[1].District->transform()->Position().x, 0, 1e-3f);
}

TEST_F(GlobeMap, ScrollingToADistrictTakesTheWayThatWasAskedFor) {
  struct Case {
    float from;
    int to;
    LoopSelection mode;
    float arrives;
  };
  Open(10);
  // The target is the copy of district `to`, a multiple of ten away, that the mode picks. From 9.6
  // to district 1, Closest takes 11, which is 1.4 away, over 1, which is 8.6 away. Right takes the
  // next copy above, so 6 to 2 arrives at 12; Left takes the next below, so 2 to 7 arrives at -3.
  // Current stays within the present lap even where the other way round is shorter, so 2 to 8
  // arrives at 8.
  for (const Case& c : {Case{9.6f, 1, LoopSelection::Closest, 11}, Case{2, 8, LoopSelection::Closest, -2},
                        Case{2, 4, LoopSelection::Closest, 4}, Case{6, 2, LoopSelection::Right, 12},
                        Case{6, 8, LoopSelection::Right, 8}, Case{2, 7, LoopSelection::Left, -3},
                        Case{12, 1, LoopSelection::Left, 11}, Case{2, 8, LoopSelection::Current, 8}}) {
    JumpTo(c.from);
    // No frame runs between this call and the check, so the index has to be at its goal when the
    // call returns.
    manager->ScrollToInterpolatedDistrictIndex(static_cast<float>(c.to), c.mode, false);
    EXPECT_NEAR(Looped(), c.arrives, 1e-4f) << c.from << " to " << c.to;
  }
}

TEST_F(GlobeMap, TheNearestDistrictIsTheCentreOneAndAHalfWayTieGoesToTheEvenOne) {
  Open(4);
  // Both ties come out as 0. Rounding halves away from zero would give 1 for 0.5, and -1, wrapped
  // to district 3, for -0.5.
  for (const auto [looped, centre] : {std::pair{1.4f, 1}, {1.6f, 2}, {0.5f, 0}, {-0.5f, 0}}) {
    JumpTo(looped);
    EXPECT_EQ(manager->GetClosestDistrictIndex(), centre) << looped;
  }
}

TEST_F(GlobeMap, ACentreDistrictIsSelectedOnlyOnceItChanges) {
  Open(4);
  List<int> selected;
  controller->OnDistrictSelected.Add([&](int index) { selected.Add(index); });
  // Idle frames on the opening district must not raise the event, and until the first change there
  // is no selected district at all. Code that needs the centre district right after opening can't
  // rely on the selection.
  Frame::Step(3);
  EXPECT_TRUE(selected.Empty());
  EXPECT_FALSE(manager->GetSelectedDistrict());
  JumpTo(1);
  EXPECT_EQ(selected, List<int>{1});
  EXPECT_EQ(manager->GetSelectedDistrict()->Data->Name, "District 1");
}

TEST_F(GlobeMap, TheEditButtonWorksOnTheDistrictTheMapOpenedOn) {
  // The tag is put on every district through the callback, and edit mode depends on it. The
  // request has to find the centre district by itself, since nothing is selected yet.
  Open(3, [](District& district) { district.tags = "hd_editable"; });
  const Ref<GlobeDistrict> centre = manager->GetShownDistricts()[1].District;
  const Ref<HomeDesigner::Exterior::HomeDesignerDistrictView> view =
      centre->node()->AddComponent<HomeDesigner::Exterior::HomeDesignerDistrictView>();
  ASSERT_FALSE(manager->GetSelectedDistrict());  // Nothing has been reported yet.
  manager->RequestEditMode();
  EXPECT_EQ(view->GetMode(), HomeDesigner::Exterior::HomeDesignerDistrictView::Mode::Edit);
  EXPECT_TRUE(manager->UI->IsInEditMode());
  manager->RequestNormalMode();
  EXPECT_EQ(view->GetMode(), HomeDesigner::Exterior::HomeDesignerDistrictView::Mode::Normal);
}

TEST_F(GlobeMap, AnUneditableOrMovingDistrictStaysOutOfEditMode) {
  Open(3);
  const Ref<HomeDesigner::Exterior::HomeDesignerDistrictView> view =
      manager->GetShownDistricts()[1]
          .District->node()
          ->AddComponent<HomeDesigner::Exterior::HomeDesignerDistrictView>();
  // These districts were opened without the hd_editable tag, so the request has to leave both the
  // view's mode and the interface's edit state alone.
  manager->RequestEditMode();
  EXPECT_EQ(view->GetMode(), HomeDesigner::Exterior::HomeDesignerDistrictView::Mode::Normal);
  EXPECT_FALSE(manager->UI->IsInEditMode());
}

TEST_F(GlobeMap, TheMapOpensOnTheDistrictLastVisited) {
  // The name has to be stored before Open(), because the opening position is worked out from it.
  Preferences::SetString(GlobeMapController::LAST_VISITED_DISTRICT_KEY, "District 2");
  Open(4);
  EXPECT_NEAR(Looped(), 2, 1e-4f);
  EXPECT_EQ(controller->GetCurrentDistrict()->Name, "District 2");
}

TEST_F(GlobeMap, ANameTheHubNoLongerHasOpensTheMapOnTheFirstDistrict) {
  Preferences::SetString(GlobeMapController::LAST_VISITED_DISTRICT_KEY, "Atlantis");
  Open(4);
  EXPECT_NEAR(Looped(), 0, 1e-4f);
  // An unknown name gives no district here instead of a substitute; falling back to index 0 is a
  // separate step in opening.
  EXPECT_FALSE(GlobeMapController::GetLastVisitedDistrict());
}

TEST_F(GlobeMap, GoingToTheBackgroundRemembersTheNearestDistrict) {
  Open(4);
  // 2.4 is nearest to 2. What gets stored is the district's name, not its index.
  JumpTo(2.4f);
  App::SetPaused(true);
  EXPECT_EQ(Preferences::GetString(GlobeMapController::LAST_VISITED_DISTRICT_KEY), "District 2");
}

TEST_F(GlobeMap, ADistrictNotSeenBeforeIsBroughtInAndTheMapCentresOnIt) {
  Onboarding::SetEnabled(true);
  Open(4, {}, {2});
  Frame::StepSeconds(15);  // However long its arrival takes.
  EXPECT_EQ(manager->GetShownDistricts()[1].District->Data->Name, "District 2");
  // The district that arrives takes its ordinary place between 1 and 3, and the count stays at
  // four, so it is neither added twice nor put at the end.
  EXPECT_EQ(manager->GetDistricts().Count(), 4);
  EXPECT_EQ(manager->GetShownDistricts()[0].Index, 1);
  EXPECT_EQ(manager->GetShownDistricts()[2].Index, 3);
  EXPECT_NEAR(Looped(), 2, 1e-4f);
  // This stored flag is what makes the second opening differ: the same arguments now leave the map
  // at 0.
  EXPECT_EQ(Preferences::GetInt("unlocked_district_District 2"), 1);
  Open(4, {}, {2});  // Seen now: it simply stands there, and the map opens as ever.
  EXPECT_NEAR(Looped(), 0, 1e-4f);
  EXPECT_EQ(manager->GetShownDistricts()[2].District->Data->Name, "District 1");
}
