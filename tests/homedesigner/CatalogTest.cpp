#include "engine/render/Texture.h"
#include "engine/ui/UiRect.h"
#include "homedesigner/catalog/CatalogItemsView.h"
#include "homedesigner/catalog/CatalogLibrary.h"
#include "homedesigner/catalog/CatalogView.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "objects/ActiveItemCounter.h"
#include "tests/support/Support.h"

namespace {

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
  library->colorEntries.Add(Paint("orange", Color(Color32(255, 128, 0, 255))));
  library->colorEntries.Add(Paint("sky"));
  library->textureEntries.Add({});
  library->textureEntries[0].id = "sky";
  EXPECT_EQ(library->ListEntries().First(), &library->colorEntries[0]) << "no furniture: the paints come first";
  library->templateEntries.Add(Furniture(CatalogCategory::Beds, {100, 100}));
  EXPECT_EQ(library->ListEntries().First(), &library->templateEntries[0]);

  const List<const ICatalogEntry*> paints = library->FilterEntries(CatalogCategory::Paint);
  ASSERT_EQ(paints.Count(), 2);
  EXPECT_EQ(paints[1], &library->colorEntries[1]);
  EXPECT_EQ(library->colorEntries[0].ToString(), "#FF8000FF");

  EXPECT_EQ(library->FindCatalogSwatchEntry({"sky", CatalogCategory::Paint}), &library->colorEntries[1]);
  EXPECT_EQ(library->FindCatalogSwatchEntry({"sky", CatalogCategory::Wallpaper}), &library->textureEntries[0]);
  EXPECT_EQ(library->FindCatalogSwatchEntry({"orange", CatalogCategory::Wallpaper}), nullptr);
  EXPECT_EQ(library->FindCatalogSwatchEntry({"plaid", CatalogCategory::Paint}), nullptr);
}

TEST(CatalogLibrary, EachSwatchPaintsOnlyTheSurfacesOfItsKind) {
  using Surface = HDPaintableSurface::PaintParams::Surface;
  struct Case {
    CatalogCategory category;
    Surface allowed;
  };
  for (const Case& c : {Case{CatalogCategory::Wallpaper, Surface::Wall},
                        {CatalogCategory::Flooring, Surface::Floor},
                        {CatalogCategory::Paint, Surface::None}}) {
    CatalogTextureEntry entry;
    entry.category = c.category;
    EXPECT_EQ(entry.GetPaintParams().AllowedSurfaces, c.allowed) << EnumName(c.category);
  }
  const CatalogColorEntry paint = Paint("rose", Color::White(), Color(1, 0, 0, 1));
  EXPECT_EQ(paint.GetPaintParams().AllowedSurfaces, Surface::All);
  EXPECT_EQ(paint.GetPaintParams().FloorColor, Color(1, 0, 0, 1));
}

TEST(TopCategories, ACategoryBelongsToTheFirstTopCategoryThatListsItOrElseToTheBedroom) {
  const Ref<TopCategories> tops = Assets::Create<TopCategories>();
  tops->_star.Categories = {CatalogCategory::Chairs};
  tops->_kitchen.Categories = {CatalogCategory::Tables, CatalogCategory::Chairs};
  EXPECT_EQ(tops->GetTopCategory(CatalogCategory::Chairs), TopCategoryID::Star);
  EXPECT_EQ(tops->GetTopCategory(CatalogCategory::Tables), TopCategoryID::Kitchen);
  EXPECT_EQ(tops->GetTopCategory(CatalogCategory::Toilets), TopCategoryID::Bedroom);
  EXPECT_THROW(tops->GetMetaData(static_cast<TopCategoryID>(7)), std::out_of_range);
}

// Entries go under the shortest column, the left one on a tie, and hidden ones take no place.
TEST(CatalogItemsView, LaysEntriesOutInColumnsOfUnevenHeight) {
  const Ref<CatalogItemsView> view = Make<UiRect>("Items")->node()->AddComponent<CatalogItemsView>();
  view->_content = Make<UiRect>("Content", view->node());
  view->_content->SetSizeDelta({280, 0});
  view->_categoriesConfig = Assets::Create<CatalogCategoriesConfig>();
  view->_categoriesConfig->internalEntries = {{.Category = CatalogCategory::Chairs, .ColumnCount = 2}};
  view->_categoriesConfig->RebuildLookup();
  const std::array entries{
      Furniture(CatalogCategory::Chairs, {100, 200}), Furniture(CatalogCategory::Chairs, {100, 100}),
      Furniture(CatalogCategory::Chairs, {100, 50}, true), Furniture(CatalogCategory::Chairs, {100, 80})};
  const float height =
      view->PopulateItemPlacements({&entries[0], &entries[1], &entries[2], &entries[3]}, CatalogCategory::Chairs);
  const List<CatalogItemsView::ItemPlacement>& placed = view->Placements();
  ASSERT_EQ(placed.Count(), 3);
  // Lanes of (280 - 60) / 2 = 110, from 20 and from 150.
  EXPECT_EQ(placed[0].Position, Vec2(75, -160));
  EXPECT_EQ(placed[1].Position, Vec2(205, -110));
  EXPECT_EQ(placed[2].Position, Vec2(205, -(160 + 60 + 40))) << "under the shorter right column";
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
  countTo(301);
  EXPECT_FALSE(ActiveItemCounter::AllowItemsFromHDCatalog());
  EXPECT_EQ(view->_content->node()->LocalScale().x, 0);
  EXPECT_TRUE(prompt->IsActiveSelf());
  countTo(300);
  EXPECT_EQ(view->_content->node()->LocalScale().x, 1);
  EXPECT_FALSE(prompt->IsActiveSelf());
}

/// A paint that counts the taps that would add it.
struct TappedPaint : ICatalogEntry, ICatalogSwatchEntry {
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
  Frame::StepSeconds(0.2f);
  one->OnPointerClick({});
  one->OnPointerClick({});
  other->OnPointerClick({});
  EXPECT_EQ(first.taps + second.taps, 1);
  Frame::StepSeconds(0.12f);
  other->OnPointerClick({});
  EXPECT_EQ(second.taps, 1);

  List<Ref<UiRect>> things;
  while (ActiveItemCounter::AllowItemsFromHDCatalog()) {
    things.Add(Make<UiRect>("Thing"));
    ActiveItemCounter::AddHDFurniture(things.Last());
  }
  Frame::StepSeconds(0.2f);
  one->OnPointerClick({});
  EXPECT_EQ(first.taps, 1) << "the house is full";
  for (const Ref<UiRect>& thing : things) ActiveItemCounter::RemoveHDFurniture(thing);
}

}  // namespace
