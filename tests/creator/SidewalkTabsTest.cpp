/*
 * Checks the interface around the sidewalk: the tabs that choose a category, the button that leads
 * to the character creator and the banner that points at it. TabsInterface builds the nodes as
 * scene data that refer to each other by name, and the components wire themselves up when a test
 * enters. Opening shows the tabs of categories that have characters, then the creator's button if
 * the app has a creator scene, and counts a showing of the banner. That count is kept in the
 * preferences, while pressing a tab goes through the category sign.
 */
#include "creator/CharacterCreatorLoadArgs.h"
#include "creator/CharacterCreatorSidewalkEntryPoint.h"
#include "creator/SidewalkCategoryTab.h"
#include "creator/SidewalkEntryPointsOnboardingBehaviour.h"
#include "creator/SidewalkOnboardingBanner.h"
#include "creator/SidewalkTabsController.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/PointerTrigger.h"
#include "graphics/animation/UISvg.h"
#include "graphics/animation/UISvgAnimator.h"
#include "online/config/banners/Banner.h"
#include "tests/creator/SidewalkWorld.h"
#include "tests/graphics/TestArt.h"

namespace {

using enum SidewalkCategoryID;

// The preference that counts how often the banner was asked for; tests read and reset it directly.
constexpr const char* kShownCountKey = "cc_sidewalk_banner_shown_count";

// The tab's animator is the one on its own node, and the category goes in by name, as scene data
// spells an enum.
Data Tab(const std::string& name, SidewalkCategoryID category) {
  return Data::Map{
      {"name", name},
      {"components",
       Data::Array{ComponentData("UiRect"), ComponentData("UISvg"), ComponentData("UISvgAnimator"),
                   ComponentData("SidewalkCategoryTab", {{"categoryToSet", EnumName(category)}, {"animator", "."}})}}};
}

/// Holds the banner that points at the creator's button.
Data BannerLibrary() {
  // The path behind the @ must match the template that the fixture's constructor adds, or there is
  // no banner to show.
  Data::Map entry{{"name", "SidewalkOnboardingCCBanner"}, {"banner", "@Sidewalk/Banner"}};
  return Data::Map{{"class", "Banners::BannerLibrary"}, {"entries", Data::Array{entry}}};
}

Data BannerTemplate() {
  return Data::Map{{"name", "Banner"},
                   {"components", Data::Array{ComponentData("Banners::Banner", {{"bannerTransform", "Flag"}}),
                                              ComponentData("PointerTrigger")}},
                   {"children", Data::Array{Data::Map{{"name", "Flag"}}}}};
}

/// The bar of three tabs, the creator's own tab and button, and the banner that points at the button.
Data::Array TabsInterface() {
  // The order of the category buttons matters, as the tabs appear one after another along it,
  // starting from the last. The creator's tab and button are given by name because they stand
  // outside the bar.
  Data bar = Data::Map{
      {"name", "Bar"},
      {"components", Data::Array{ComponentData("SidewalkTabsController",
                                               {{"categoryButtons", Data::Array{"Favourites", "Babies", "Kids"}},
                                                {"characterCreatorCategoryButton", "Made"},
                                                {"characterCreatorEntryButton", "Creator"}})}},
      {"children", Data::Array{Tab("Favourites", Favourite), Tab("Babies", Babies), Tab("Kids", Kids)}}};
  // Wires the button's click to OnButtonClicked of the entry point on the same node, as a scene
  // would.
  Data::Map click{{"Calls", Data::Array{Data::Map{{"Target", "."}, {"Method", "OnButtonClicked"}}}}};
  Data creator =
      Data::Map{{"name", "Creator"},
                {"components", Data::Array{ComponentData("UiRect"), ComponentData("UiButton", {{"OnClick", click}}),
                                           ComponentData("CharacterCreatorSidewalkEntryPoint")}}};
  Data banners = Data::Map{
      {"name", "Banners"},
      {"components", Data::Array{ComponentData("Banners::BannerSystemController", {{"bannerLibrary", BannerLibrary()}}),
                                 ComponentData("SidewalkOnboardingBanner", {{"bannerSystemController", "."}}),
                                 ComponentData("SidewalkEntryPointsOnboardingBehaviour",
                                               {{"onboardingBanner", "."}, {"tabsController", "Bar"}})}}};
  Data made = Data::Map{{"name", "MadeHolder"}, {"children", Data::Array{Tab("Made", UserCreated)}}};
  return {bar, made, creator, banners};
}

class SidewalkTabsTest : public SidewalkWorld {
 protected:
  static Ref<SidewalkTabsController> Tabs() { return SidewalkTabsController::Instance; }
  static Ref<SidewalkCategoryTab> TabOf(SidewalkCategoryID category) {
    return Tabs()->GetSideWalkCategoryTab(category);
  }
  // Looked up even while inactive, since the button may be switched off when away. A scale of 0
  // means away and 1 means in place.
  static float CreatorButtonScale() { return Scenes::FindNode("Creator", Search::IncludeInactive)->LocalScale().x; }
  // A creator needs both parts: an entry in the app's list of scenes, and a document to load, for
  // which an empty one will do. The tests call this before they enter.
  void RegisterCreator() {
    PlaysetPlugin::GetCurrentApp()->Scenes.Add(MakeShared<PlaysetScene>(PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE));
    world_.SetDocument("scenes/CharacterCreator.json", Data::Array());
  }
  SidewalkTabsTest() { world_.AddTemplate("Sidewalk/Banner", BannerTemplate()); }
};

TEST_F(SidewalkTabsTest, OnlyTabsOfCategoriesWithCharactersShow) {
  Store(1, Kids, AgeSetting::Kid);
  Enter(TabsInterface());
  Open();
  // Favourite shows although nobody was stored under it, because it takes in the kid as well.
  EXPECT_TRUE(TabOf(Favourite)->IsVisible());
  EXPECT_TRUE(TabOf(Kids)->IsVisible());
  EXPECT_FALSE(TabOf(Babies)->IsVisible());
  EXPECT_FALSE(TabOf(UserCreated)->IsVisible());
  EXPECT_TRUE(TabOf(Favourite)->IsSelected());

  Close();
  EXPECT_FALSE(TabOf(Kids)->IsVisible());
}

TEST_F(SidewalkTabsTest, TabsAppearFromTheLastAndTheCreatorButtonAfterThem) {
  Store(1, Babies, AgeSetting::Baby);
  Store(2, Kids, AgeSetting::Kid);
  Enter(TabsInterface());
  Tabs()->SetAllTabsVisible(true);
  List<float> delays;
  for (SidewalkCategoryID category : {Favourite, Babies, Kids}) delays.Add(TabOf(category)->animator->StartDelay);
  // The last tab starts first, at 0.56 seconds, and each one before it 0.06 later: 0.62 for Babies
  // and 0.68 for Favourite.
  EXPECT_THAT(delays, testing::Pointwise(testing::FloatNear(1e-5f), List<float>{0.68f, 0.62f, 0.56f}));
  // The longest opening is that of the first tab, so 0.68 and 0.15 make 0.83.
  EXPECT_FLOAT_EQ(Tabs()->GetMaxTabOpenDuration() + 0.15f, 0.83f);
}

// Frames 0 to 3 pop a tab in, and 3 to 6 lift it as the selected one.
TEST_F(SidewalkTabsTest, TabsAtRestKeepTheirLookWhileTheSelectionMoves) {
  std::string frames;
  // All seven frames live in a single drawing, and each is addressed as tab# with its number.
  for (int i = 0; i < 7; ++i) frames += fmt::format("<g id='frame-{}'>{}</g>", i, Square(""));
  UseDrawings({Svg("tab", frames)});
  // Both ends are included, so 0 to 3 gives four frames.
  const auto animation = [](int first, int last) {
    Ref<MeshAnimationAsset> asset = Assets::Create<MeshAnimationAsset>();
    asset->FPS = 20;
    for (int i = first; i <= last; ++i) asset->frameReferences.Add(Drawing(fmt::format("tab#{}", i)));
    return asset;
  };
  Store(1, Babies, AgeSetting::Baby);
  Store(2, Kids, AgeSetting::Kid);
  Enter(TabsInterface());
  // The two animations meet in frame 3, the look of a tab at rest; that is where one may hand over
  // to the other without a jump.
  for (SidewalkCategoryID category : {Favourite, Babies, Kids}) {
    TabOf(category)->enableAnimation = animation(0, 3);
    TabOf(category)->selectAnimation = animation(3, 6);
  }
  // Turns the drawing that a tab shows back into its frame number. A drawing outside the seven
  // gives a question mark, which fails the comparisons below.
  const auto shown = [](SidewalkCategoryID category) {
    const SVGMeshResource::Reference drawing = TabOf(category)->UISvgImage->SvgReference();
    for (int i = 0; i < 7; ++i) {
      if (drawing == Drawing(fmt::format("tab#{}", i))) return std::to_string(i);
    }
    return std::string("?");
  };
  Open();
  StepSeconds(2);
  // Favourite has been lifted to frame 6 as the selected tab, while the other two rest at 3.
  ASSERT_EQ(shown(Favourite) + shown(Babies) + shown(Kids), "633");

  // The drawings that each tab goes through.
  std::string favourite, babies, kids;
  const auto note = [&](std::string& seen, SidewalkCategoryID category) {
    // Notes a frame only when it differs from the last one noted, so the result does not depend on
    // how long each drawing stays.
    if (seen.empty() || seen.back() != shown(category).back()) seen += shown(category);
  };
  Tabs()->SetSelectedGraphic(Babies);
  for (int frame = 0; frame < 20; ++frame) {
    // One frame at a time, as a longer step could pass over a drawing that shows only briefly.
    Frame::Step(1);
    note(favourite, Favourite);
    note(babies, Babies);
    note(kids, Kids);
  }
  EXPECT_EQ(kids, "3") << "a tab at rest never shows the selected look";
  // The tab that loses the selection plays the same frames backwards, from 6 to 3, while the
  // chosen one goes from 3 to 6.
  EXPECT_EQ(favourite, "6543");
  EXPECT_EQ(babies, "3456");
}

TEST_F(SidewalkTabsTest, ThePresentCategoryNoneShowsFavouriteSelected) {
  Store(1);
  Enter(TabsInterface());
  Open();
  // None has no tab of its own, so the selection falls to Favourite.
  Tabs()->SetSelectedGraphic(None);
  EXPECT_TRUE(TabOf(Favourite)->IsSelected());
}

TEST_F(SidewalkTabsTest, PressingATabSwitchesUnlessItIsSelectedOrHidden) {
  Store(1, Kids, AgeSetting::Kid);
  Enter(TabsInterface());
  Open();

  TabOf(Babies)->OnCategoryButtonPressed();  // Hidden: nobody is a baby.
  TabOf(Favourite)->OnCategoryButtonPressed();
  // One check covers both presses: no time has passed, so a switch begun by either would still be
  // under way.
  EXPECT_FALSE(SidewalkCategorySign::SwitchingCategory);

  TabOf(Kids)->OnCategoryButtonPressed();
  EXPECT_TRUE(SidewalkCategorySign::SwitchingCategory);
  StepSeconds(0.5f);
  EXPECT_EQ(SidewalkCategorySign::GetCurrentCategory().CategoryID, Kids);
  EXPECT_TRUE(TabOf(Kids)->IsSelected());
  EXPECT_FALSE(TabOf(Favourite)->IsSelected());
}

TEST_F(SidewalkTabsTest, TheCreatorButtonAndItsBannerComeOnlyWithACreator) {
  // The round without a creator must come first, as nothing here takes the creator's scene out of
  // the app again.
  for (bool withCreator : {false, true}) {
    Store(1);
    if (withCreator) RegisterCreator();
    Enter(TabsInterface());
    Open();
    // Long enough for the tabs to come in and for the button to grow after them.
    StepSeconds(1.5f);
    EXPECT_EQ(CreatorButtonScale(), withCreator ? 1 : 0) << withCreator;
    EXPECT_EQ(Preferences::GetInt(kShownCountKey), withCreator ? 1 : 0) << withCreator;
  }
}

TEST_F(SidewalkTabsTest, OpenedAndQuicklyClosedTheCreatorButtonStaysAway) {
  Store(1);
  RegisterCreator();
  Enter(TabsInterface());
  Open();
  StepSeconds(0.2f);
  Close();
  // The wait that brings the button in when the sidewalk stays open. Here it shows that closing
  // cancels the appearance rather than delaying it.
  StepSeconds(1.5f);
  EXPECT_EQ(CreatorButtonScale(), 0);
}

TEST_F(SidewalkTabsTest, TheBannerIsAskedForFourTimesAtMostAndNeverOnceStopped) {
  Store(1);
  RegisterCreator();
  Enter(TabsInterface());
  // Each opening asks once and no time needs to pass for it; the fifth is refused, so the count
  // stays at 4.
  for (int opening = 0; opening < 5; ++opening) {
    Open();
    Close();
  }
  EXPECT_EQ(Preferences::GetInt(kShownCountKey), 4);

  // With the count back at 0 the limit cannot be what holds the banner back, so only the mark
  // against showing it again is tested.
  Preferences::SetInt(kShownCountKey, 0);
  SidewalkEntryPointsOnboardingBehaviour::SetAsDoNotShowAgain(
      SidewalkEntryPointsOnboardingBehaviour::EntryPointType::CC);
  Open();
  EXPECT_EQ(Preferences::GetInt(kShownCountKey), 0);
}

TEST_F(SidewalkTabsTest, TheCreatorButtonSavesTheLocationAndOpensTheCreatorUnlessTheScreenFades) {
  Store(1);
  RegisterCreator();
  Enter(TabsInterface());
  const std::string location = Scenes::ActiveName();
  Ref<CharacterCreatorSidewalkEntryPoint> button = Scenes::Find<CharacterCreatorSidewalkEntryPoint>();
  Shared<LoadingManager::LoadArgs> arrived;
  LoadingManager::Instance()->CompletelyLoadedScene.Add([&](Shared<LoadingManager::LoadArgs> args) { arrived = args; });
  bool savedInFull = false;
  // Only a save that does not pause saving counts. Results are gathered over all calls, so a later
  // pausing save does not undo an earlier full one.
  VimoSerialization::GoingToSaveVudiz.Add([&](bool pauseSaving) { savedInFull |= !pauseSaving; });

  // While the screen fades, a press must do nothing at all: neither leave the location nor save
  // it.
  LoadingManager::ScreenIsFading = true;
  button->OnButtonClicked();
  StepSeconds(1);
  EXPECT_EQ(Scenes::ActiveName(), location);
  EXPECT_FALSE(savedInFull);

  LoadingManager::ScreenIsFading = false;
  button->OnButtonClicked();
  StepSeconds(8);
  // The event is static and its handler refers to a local of this test, so it has to go before the
  // test returns.
  VimoSerialization::GoingToSaveVudiz.Clear();
  EXPECT_EQ(Scenes::ActiveName(), PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE);
  EXPECT_TRUE(savedInFull);
  // The arguments carry the way back: the creator learns which location it was opened from and by
  // which button.
  auto args = arrived.As<CharacterCreatorLoadArgs>();
  ASSERT_TRUE(args);
  EXPECT_EQ(args->PreviousLocation, location);
  EXPECT_EQ(args->EntryPointButton, CharacterCreatorLoadArgs::EntryButton::Sidewalk);
  EXPECT_FALSE(args->ReturnToVavavevCentral);
}

TEST_F(SidewalkTabsTest, TappingTheBannerOpensTheCreatorAndTheBannerNeverReturns) {
  Store(1);
  RegisterCreator();
  Enter(TabsInterface());
  Open();
  // The banner is made from the template beneath the component that asks for it, so it exists only
  // after opening.
  Ref<Banners::Banner> banner = Scenes::Find<SidewalkOnboardingBanner>()->GetComponentInChildren<Banners::Banner>();
  ASSERT_TRUE(banner);

  // Touching down is enough; no release follows.
  banner->GetComponent<PointerTrigger>()->On(PointerEventType::Down).Raise(PointerEvent());

  // Checked before any time passes: the mark is set by the tap itself and does not wait for the
  // creator to load.
  EXPECT_FALSE(SidewalkEntryPointsOnboardingBehaviour::CanShow("cc_sidewalk_banner_dont_show_again"));
  StepSeconds(8);
  EXPECT_EQ(Scenes::ActiveName(), PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE);
}

}  // namespace
