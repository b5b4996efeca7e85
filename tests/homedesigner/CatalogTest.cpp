/*
 * Checks how catalog entries are listed, looked up, laid out and tapped, and how the whole catalog
 * answers category changes and drags. The library and layout tests build bare objects and compare
 * results, while the item and view tests load a scene and step frames, since what they check
 * depends on elapsed time. The count of furniture belongs to the process and not to a scene, so a
 * test that fills the house must empty it again. The view tests drive the catalog through the room
 * and its controller, and judge it largely by the sounds it asks for.
 */
#include "engine/audio/SoundClip.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiRect.h"
#include "frame/ResourcePackageHomeDesigner.h"
#include "homedesigner/catalog/CatalogItemsView.h"
#include "homedesigner/catalog/CatalogLibrary.h"
#include "homedesigner/catalog/CatalogView.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "objects/ActiveItemCounter.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"
#include "tests/support/Support.h"

namespace {

// Sets only the fields that these tests read; a colour that is left out is white.
CatalogColorEntry Paint(std::string id, Color front = Color::White(), Color floor = Color::White()) {
  CatalogColorEntry entry;
  entry.id = std::move(id);
  entry.colorFrontWall = front;
  entry.colorFloor = floor;
  return entry;
}

CatalogTemplateEntry Furniture(CatalogCategory category, Vec2 size, bool hidden = false) {
  CatalogTemplateEntry entry;
  entry.category = category;
  entry.uiValues.size = size;
  entry.hidden = hidden;
  return entry;
}

TEST(CatalogLibrary, ListsFurnitureThenPaintsThenTexturesAndFindsSwatchesOnlyAmongTheirKind) {
  const Ref<CatalogLibrary> library = Assets::Create<CatalogLibrary>();
  EXPECT_TRUE(library->FilterEntries(CatalogCategory::Beds).Empty());
  // The green of 128 is 80 in hexadecimal, so this colour prints below as #FF8000FF, with alpha
  // last.
  library->colorEntries.Add(Paint("orange", Color(Color32(255, 128, 0, 255))));
  library->colorEntries.Add(Paint("sky"));
  library->textureEntries.Add({});
  // The texture shares its id with a paint, so a lookup that went by id alone could return the
  // wrong kind.
  library->textureEntries[0].id = "sky";
  // The library hands out pointers to its own entries, so the checks compare addresses and not
  // contents.
  EXPECT_EQ(library->ListEntries().First(), &library->colorEntries[0]) << "no furniture: the paints come first";
  library->templateEntries.Add(Furniture(CatalogCategory::Beds, {100, 100}));
  EXPECT_EQ(library->ListEntries().First(), &library->templateEntries[0]);

  // Both paints come back in the order they were added, without the bed or the texture.
  const List<const ICatalogEntry*> paints = library->FilterEntries(CatalogCategory::Paint);
  ASSERT_EQ(paints.Count(), 2);
  EXPECT_EQ(paints[1], &library->colorEntries[1]);
  EXPECT_EQ(library->colorEntries[0].ToString(), "#FF8000FF");

  EXPECT_EQ(library->FindCatalogSwatchEntry({"sky", CatalogCategory::Paint}), &library->colorEntries[1]);
  EXPECT_EQ(library->FindCatalogSwatchEntry({"sky", CatalogCategory::Wallpaper}), &library->textureEntries[0]);
  // There is an "orange", but only among the paints, so asking for it as wallpaper gives null,
  // just like an id that nothing has.
  EXPECT_EQ(library->FindCatalogSwatchEntry({"orange", CatalogCategory::Wallpaper}), nullptr);
  EXPECT_EQ(library->FindCatalogSwatchEntry({"plaid", CatalogCategory::Paint}), nullptr);
}

TEST(CatalogLibrary, EachSwatchPaintsOnlyTheSurfacesOfItsKind) {
  using Surface = HDPaintableSurface::PaintParams::Surface;
  struct Case {
    CatalogCategory category;
    Surface allowed;
  };
  // The category of a texture decides what it may cover. One marked as Paint may cover nothing,
  // rather than falling back to walls or floors.
  for (const Case& c : {Case{CatalogCategory::Wallpaper, Surface::Wall},
                        {CatalogCategory::Flooring, Surface::Floor},
                        {CatalogCategory::Paint, Surface::None}}) {
    CatalogTextureEntry entry;
    entry.category = c.category;
    EXPECT_EQ(entry.GetPaintParams().AllowedSurfaces, c.allowed) << EnumName(c.category);
  }
  const CatalogColorEntry paint = Paint("rose", Color::White(), Color(1, 0, 0, 1));
  // A colour entry may cover every surface, and it carries a floor colour of its own: red here,
  // while the front wall stays white.
  EXPECT_EQ(paint.GetPaintParams().AllowedSurfaces, Surface::All);
  EXPECT_EQ(paint.GetPaintParams().FloorColor, Color(1, 0, 0, 1));
}

TEST(TopCategories, ACategoryBelongsToTheFirstTopCategoryThatListsItOrElseToTheBedroom) {
  const Ref<TopCategories> tops = Assets::Create<TopCategories>();
  tops->_star.Categories = {CatalogCategory::Chairs};
  // Chairs stands in two lists, and the star, which comes first, wins it; Tables shows that the
  // kitchen's list is read as well.
  tops->_kitchen.Categories = {CatalogCategory::Tables, CatalogCategory::Chairs};
  EXPECT_EQ(tops->GetTopCategory(CatalogCategory::Chairs), TopCategoryID::Star);
  EXPECT_EQ(tops->GetTopCategory(CatalogCategory::Tables), TopCategoryID::Kitchen);
  EXPECT_EQ(tops->GetTopCategory(CatalogCategory::Toilets), TopCategoryID::Bedroom);
  // The ids run from 0 to 6, so 7 is the first value past the end. It must throw, unlike an
  // unlisted category, which falls back to the bedroom.
  EXPECT_THROW(tops->GetMetaData(static_cast<TopCategoryID>(7)), std::out_of_range);
}

// Entries go under the shortest column, the left one on a tie, and hidden ones take no place.
TEST(CatalogItemsView, LaysEntriesOutInColumnsOfUnevenHeight) {
  const Ref<CatalogItemsView> view = Make<UiRect>("Items")->node()->AddComponent<CatalogItemsView>();
  view->_content = Make<UiRect>("Content", view->node());
  view->_content->SetSizeDelta({280, 0});
  view->_categoriesConfig = Assets::Create<CatalogCategoriesConfig>();
  view->_categoriesConfig->internalEntries = {{.Category = CatalogCategory::Chairs, .ColumnCount = 2}};
  // The entries were assigned after the config was created, so the lookup has to be rebuilt before
  // the view asks for a column count.
  view->_categoriesConfig->RebuildLookup();
  // The view is given pointers to these entries, so the array has to outlive the call.
  const std::array entries{
      Furniture(CatalogCategory::Chairs, {100, 200}), Furniture(CatalogCategory::Chairs, {100, 100}),
      Furniture(CatalogCategory::Chairs, {100, 50}, true), Furniture(CatalogCategory::Chairs, {100, 80})};
  const float height =
      view->PopulateItemPlacements({&entries[0], &entries[1], &entries[2], &entries[3]}, CatalogCategory::Chairs);
  // The third entry is hidden, so placed[2] is the fourth one, which is 80 high.
  const List<CatalogItemsView::ItemPlacement>& placed = view->Placements();
  ASSERT_EQ(placed.Count(), 3);
  // Lanes of (280 - 60) / 2 = 110, from 20 and from 150.
  EXPECT_EQ(placed[0].Position, Vec2(75, -160));
  // Positions are centres, and y falls from a gap of 60 at the top. The left entry is 200 high, so
  // 60 + 100 = 160; the right one is 100 high, so 60 + 50 = 110. Half a lane is 55, which gives x
  // as 20 + 55 = 75 and 150 + 55 = 205.
  EXPECT_EQ(placed[1].Position, Vec2(205, -110));
  // The left column now ends at 60 + 200 = 260 and the right one at 60 + 100 = 160, so the next
  // entry goes to the right, after another gap of 60.
  EXPECT_EQ(placed[2].Position, Vec2(205, -(160 + 60 + 40))) << "under the shorter right column";
  // The right column ends at 160 + 60 + 80 = 300, past the left one's 260, and the closing gap
  // makes 360.
  EXPECT_EQ(height, 100 + 60 + 80 + 60 + 60) << "the taller column and a gap";
}

TEST(CatalogItemsView, AFullHouseHidesTheListAndShowsItsPrompt) {
  Scenes::LoadNow("HDTest", Data::Array());
  const Ref<CatalogItemsView> view = Make<UiRect>("Items")->node()->AddComponent<CatalogItemsView>();
  view->_content = Make<UiRect>("Content", view->node());
  const Ref<Node> prompt = Node::Create("HouseFull", view->node());
  view->_houseFullPromptObjects = {prompt};
  Frame::Step();
  List<Ref<UiRect>> things;
  // Brings the count to an exact number from either side. The list keeps what was registered, so
  // that the same objects can be taken out again.
  const auto countTo = [&](int count) {
    while (things.Count() < count) {
      things.Add(Make<UiRect>("Thing"));
      ActiveItemCounter::AddHDFurniture(things.Last());
    }
    while (things.Count() > count) ActiveItemCounter::RemoveHDFurniture(things.TakeLast());
  };
  countTo(300);
  EXPECT_TRUE(ActiveItemCounter::AllowItemsFromHDCatalog()) << "with 300 one more may come";
  EXPECT_FALSE(prompt->IsActiveSelf());
  // The house closes only above 300: at 300 one more is still let in, and that one makes it full.
  countTo(301);
  EXPECT_FALSE(ActiveItemCounter::AllowItemsFromHDCatalog());
  // The list is hidden by a scale of zero, whereas the prompt is switched by its active flag, so
  // each is checked in its own way.
  EXPECT_EQ(view->_content->node()->LocalScale().x, 0);
  EXPECT_TRUE(prompt->IsActiveSelf());
  countTo(300);
  EXPECT_EQ(view->_content->node()->LocalScale().x, 1);
  EXPECT_FALSE(prompt->IsActiveSelf());
  countTo(0);  // The count is the whole process's: the tests after this one start from an empty house.
}

/// A paint that counts the taps that would add it.
struct TappedPaint : ICatalogEntry, ICatalogSwatchEntry {
  // Mutable because DoTapAction is const.
  mutable int taps = 0;
  CatalogCategory Category() const override { return CatalogCategory::Paint; }
  Vec2 UiSize() const override { return {100, 100}; }
  Vec2 UiPivot() const override { return {0.5f, 0.5f}; }
  float UiScale() const override { return 1; }
  bool Hidden() const override { return false; }
  void DoTapAction() const override { ++taps; }
  Ref<Component> GetDragObject(Vec3 /*spawnPosition*/) const override { return nullptr; }
  HDPaintableSurface::PaintParams GetPaintParams() const override { return HDPaintableSurface::PaintParams::Blank(); }
  CatalogSwatchInfo GetInfo() const override { return {"paint_test", CatalogCategory::Paint}; }
};

// Only one tap in a tenth of a second adds anything, on whichever entry, and none while the house is full.
TEST(CatalogListItem, ATapSoonAfterAnotherAddsNothing) {
  Scenes::LoadNow("HDTest", Data::Array());
  TappedPaint first, second;
  const Ref<CatalogSwatchListItem> one = Make<UiRect>("One")->node()->AddComponent<CatalogSwatchListItem>();
  const Ref<CatalogSwatchListItem> other = Make<UiRect>("Other")->node()->AddComponent<CatalogSwatchListItem>();
  one->SetCatalogEntry(&first);
  other->SetCatalogEntry(&second);
  // Lets more than a tenth of a second pass, so that no earlier moment can swallow the first tap.
  Frame::StepSeconds(0.2f);
  one->OnPointerClick({});
  one->OnPointerClick({});
  other->OnPointerClick({});
  // Three taps in one frame on two items count once. The sum alone does not tell whose tap it was;
  // the later checks, one tap for each paint, show that it was the first.
  EXPECT_EQ(first.taps + second.taps, 1);
  // Just over the tenth of a second, so the next tap counts again, and on the other item.
  Frame::StepSeconds(0.12f);
  other->OnPointerClick({});
  EXPECT_EQ(second.taps, 1);

  List<Ref<UiRect>> things;
  // Fills the house by asking, not by counting, so this test does not depend on the limit.
  while (ActiveItemCounter::AllowItemsFromHDCatalog()) {
    things.Add(Make<UiRect>("Thing"));
    ActiveItemCounter::AddHDFurniture(things.Last());
  }
  // Without this wait the tap could be refused for coming too soon, and the check would prove
  // nothing about the full house.
  Frame::StepSeconds(0.2f);
  one->OnPointerClick({});
  EXPECT_EQ(first.taps, 1) << "the house is full";
  // Takes back what was added, because the count outlives this test.
  for (const Ref<UiRect>& thing : things) ActiveItemCounter::RemoveHDFurniture(thing);
}

}  // namespace

namespace {

/// Hears what the catalog asks to play, with the pitch of each.
class CatalogSounds : public AudioManager {
 public:
  // Records the request instead of playing it. One without a clip leaves no trace, so the tests
  // see only sounds whose clips are set.
  void PlayAndForget(Ref<AudioParams> request, bool /*allowDuplicates*/) override {
    if (request->Clip()) heard.push_back({request->Clip()->Name, request->Pitch});
  }
  /// And forgets them.
  std::vector<std::pair<std::string, float>> Take() { return std::exchange(heard, {}); }

  std::vector<std::pair<std::string, float>> heard;
};

// Makes a clip of 441 zero samples; only its name matters, as that is what the tests compare.
Ref<SoundClip> Clip(const char* name) {
  const Ref<SoundClip> clip = Assets::Create<SoundClip>(Waveform{.Samples = std::vector<int16_t>(441)});
  clip->Name = name;
  return clip;
}

/// A room's catalog with its seven top-category buttons in order, and the sounds of the home designer.
class CatalogViewTest : public testing::Test {
 protected:
  // The sounds and the package are in place before the room and the catalog that use them. The
  // buttons are hung under the bar before the TopMenuBar is added to it, and the view gets its
  // library, top categories and start category in the callback, before the first frame runs.
  CatalogViewTest() {
    Scenes::LoadNow("Room", Data::Array());
    sounds = Make<CatalogSounds>("Sounds");
    Node::Create("Package")->AddComponent<ResourcePackageHomeDesigner>([](ResourcePackageHomeDesigner& package) {
      package.SFX_TopCategoryButton = Clip("category");
      package.SFX_SubCategoryCategoryButton = Clip("sub-category");
      package.SFX_InventoryShowHide = Clip("panel-slide");
    });
    room = Make<HDSceneManager>("Designer");
    const Ref<::TopCategories> tops = Assets::Create<::TopCategories>();
    using enum CatalogCategory;
    // Toilets is in none of these lists; the scale test relies on that for its last check.
    tops->_star.Categories = {Plants};
    tops->_bedroom.Categories = {Beds, Rugs};
    tops->_kitchen.Categories = {Tables, Food};
    tops->_bathroom.Categories = {Sinks};
    tops->_livingRoom.Categories = {Sofas};
    tops->_storage.Categories = {Boxes};
    tops->_coloring.Categories = {Paint, Wallpaper};
    const Ref<Node> catalog = Node::Create("Catalog");
    const Ref<Node> bar = Node::Create("TopBar", catalog);
    // The id is also the button's place from the left, and the pitch that the scale test expects
    // follows from it.
    for (int id = 0; id < 7; ++id) {
      Node::Create(fmt::format("Top{}", id), bar)->AddComponent<TopCategoryButton>([id](TopCategoryButton& button) {
        button._topCategoryID = static_cast<TopCategoryID>(id);
      });
    }
    bar->AddComponent<TopMenuBar>();
    view = catalog->AddComponent<CatalogView>([&](CatalogView& made) {
      made._catalogLibrary = Assets::Create<CatalogLibrary>();
      made._topCategories = tops;
      made._startCategory = Beds;
    });
    Frame::StepSeconds(0.1f);
    // Drops whatever was asked for during the start, so that a test hears only what it causes.
    sounds->Take();
  }

  // The pitch of a note so many semitones up: Step(2) is about 1.1225 and Step(9) about 1.6823.
  // The exact twelfth root of two would give 1.6818 for nine, which the tolerance of 1e-4 tells
  // apart, so the factor must match the one in the catalog.
  static float Step(int steps) { return std::pow(1.0595f, static_cast<float>(steps)); }

  Ref<CatalogSounds> sounds;
  Ref<HDSceneManager> room;
  Ref<CatalogView> view;
};

// Each top category sounds a step of a major scale above the one to its left; a category under the same top
// category sounds its own click; a top category opens on the category last chosen under it, or on its first.
TEST_F(CatalogViewTest, TopCategoriesSoundUpAScaleAndReopenOnTheirLastCategory) {
  List<TopCategoryID> tops;
  view->OnTopCategoryChanged.Add([&](TopCategoryID top) { tops.Add(top); });
  room->SetEditMode(true);
  Frame::Step();
  EXPECT_EQ(view->Controller()->Category(), CatalogCategory::Beds) << "the start category, at the first show";
  EXPECT_EQ(tops, List<TopCategoryID>{TopCategoryID::Bedroom});
  const auto heard = sounds->Take();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].first, "panel-slide");
  EXPECT_EQ(heard[1].first, "category") << "the first choice is a top category's";
  EXPECT_NEAR(heard[1].second, Step(2), 1e-4f) << "the second button";

  // Leaves Rugs as the last choice under the bedroom, which the Bedroom row below depends on.
  view->Controller()->SetCategory(CatalogCategory::Rugs);
  EXPECT_EQ(sounds->Take(), (std::vector<std::pair<std::string, float>>{{"sub-category", 1}}));
  EXPECT_EQ(tops.Count(), 1) << "still the bedroom";

  struct Case {
    TopCategoryID top;
    CatalogCategory opens;
    int steps;
  };
  // The rows run in order, each starting from the category that the one before left open. The
  // kitchen was never visited, so it opens on its first category; the bedroom returns to Rugs. The
  // steps are those of a major scale, 0 2 4 5 7 9 11, by the button's place: Storage is the sixth,
  // hence 9.
  for (const Case& c : {Case{TopCategoryID::Kitchen, CatalogCategory::Tables, 4},
                        Case{TopCategoryID::Bedroom, CatalogCategory::Rugs, 2},
                        Case{TopCategoryID::Bathroom, CatalogCategory::Sinks, 5},
                        Case{TopCategoryID::Storage, CatalogCategory::Boxes, 9},
                        Case{TopCategoryID::Star, CatalogCategory::Plants, 0}}) {
    view->SetTopCategory(c.top);
    EXPECT_EQ(view->Controller()->Category(), c.opens) << static_cast<int>(c.top);
    EXPECT_EQ(view->TopCategoryID(), c.top);
    const auto played = sounds->Take();
    // A single sound: opening a top category does not also sound the click of the category inside
    // it.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_NEAR(played[0].second, Step(c.steps), 1e-4f) << static_cast<int>(c.top);
  }
  // The star is open at this point, so ending on the bedroom is a real change.
  view->Controller()->SetCategory(CatalogCategory::Toilets);
  EXPECT_EQ(view->TopCategoryID(), TopCategoryID::Bedroom) << "a category that no top category lists";
}

// While the catalog is in full view any drag, even one that never comes near it, arms it to show again (with its
// sound) 0.8 s after the last drag ends; leaving edit mode meanwhile cancels that, and a tucked-away catalog arms
// nothing.
TEST_F(CatalogViewTest, ADragWhileVisibleShowsTheCatalogAgainAfterTheLastDragEnds) {
  using State = CatalogView::VisibilityState;
  room->SetEditMode(true);
  Frame::Step();
  const ObjectId drag = Node::Create("Brush")->Id();
  // Registers the drag with the room directly, under the id of a node that has nothing to do with
  // the catalog. The frame in between lets the drag be seen as running.
  const auto dragOnce = [&] {
    room->FurnishingContext().RegisterStartDrag(drag);
    Frame::Step();
    room->FurnishingContext().RegisterEndDrag(drag);
  };
  sounds->Take();
  dragOnce();
  // 0.7 s is still inside the wait of 0.8 s; the next step brings it to 0.9 s.
  Frame::StepSeconds(0.7f);
  EXPECT_TRUE(sounds->Take().empty());
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(sounds->Take(), (std::vector<std::pair<std::string, float>>{{"panel-slide", 1}}));
  EXPECT_EQ(view->Visibility(), State::Visible);

  dragOnce();
  Frame::StepSeconds(0.4f);
  // Leaves edit mode halfway through the wait. A second later the 0.8 s are long over, so a wait
  // that was still running would have shown the catalog.
  room->SetEditMode(false);
  Frame::StepSeconds(1);
  EXPECT_EQ(view->Visibility(), State::Hidden);
  EXPECT_TRUE(sounds->Take().empty()) << "a full hide is silent, and nothing shows again";

  room->SetEditMode(true);
  Frame::StepSeconds(1.2f);
  view->TogglePartialHide();
  // Drops the sounds of showing and tucking away, so that the last check hears only what the drag
  // causes.
  sounds->Take();
  dragOnce();
  Frame::StepSeconds(1);
  EXPECT_EQ(view->Visibility(), State::Partial);
  EXPECT_TRUE(sounds->Take().empty());
}

}  // namespace
