#include "homedesigner/catalog/CatalogLibrary.h"

#include "engine/render/Texture.h"
#include "homedesigner/interior/HDFurniture.h"
#include "homedesigner/interior/HDPaintWallsAndFloors.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "objects/Item.h"

DESCRIBE(CatalogTemplateEntry::UiValues, void, size, pivot, scale, svgReferences, svgPositions, svgScales, svgRotations,
         svgTints);
DESCRIBE(CatalogTemplateEntry, void, category, templateReference, uiValues, flippable, hidden);
DESCRIBE(CatalogColorEntry, void, id, category, hidden, colorFrontWall, colorSideWall, colorFloor);
DESCRIBE(CatalogTextureEntry, void, id, category, texture, originalSize, hidden);
DESCRIBE(CatalogLibrary, Asset, templateEntries, colorEntries, textureEntries);
DESCRIBE(CatalogCategoriesConfig::Entry, void, Category, DefaultItemScale, ColumnCount);
DESCRIBE(CatalogCategoriesConfig, Asset, internalEntries);

std::string CatalogTemplateEntry::GetTemplateName() const {
  const Ref<Node> original = templateReference.GetTemplate();
  return original ? original->Name : std::string();
}

void CatalogTemplateEntry::DoTapAction() const {
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  if (!manager) return;
  const Ref<Component> added = manager->AddFurnitureItem(templateReference, &category);
  if (!added) return;
  if (const Ref<Item> item = added.As<Item>()) {
    if (item->StartWrappedTemplateReference.HasReference() && item->StartWrappedTemplateReference.GetTemplate())
      manager->StartRoutine(YieldForWrappedItemBeforeDrop(item));
  }
  if (const Ref<HDFurniture> furniture = added.As<HDFurniture>()) furniture->TryToShowFlipButton();
}

Routine CatalogTemplateEntry::YieldForWrappedItemBeforeDrop(Ref<Component> item) {
  co_await EndOfFrame{};
  if (!item) co_return;
  const Ref<Node> parent = item->transform()->Parent();
  if (!parent) co_return;
  if (const Ref<Item> wrapping = parent->GetComponent<Item>()) wrapping->BoxCastDown();
}

Ref<Component> CatalogTemplateEntry::GetDragObject(Vec3 spawnPosition) const {
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  return manager ? manager->AddItem(templateReference, &category, spawnPosition, false) : Ref<Component>();
}

namespace {

Ref<Component> StartBrush(const HDSceneManager* manager, const ICatalogSwatchEntry& entry) {
  if (!manager || !manager->PaintWallsAndFloorsComponent()) return {};
  return manager->PaintWallsAndFloorsComponent()->StartDrag(entry.GetPaintParams(), entry.GetInfo());
}

}  // namespace

Ref<Component> CatalogColorEntry::GetDragObject(Vec3 /*spawnPosition*/) const {
  return StartBrush(HDSceneManager::Instance().Get(), *this);
}

HDPaintableSurface::PaintParams CatalogColorEntry::GetPaintParams() const {
  HDPaintableSurface::PaintParams paint = HDPaintableSurface::PaintParams::Blank();
  paint.AllowedSurfaces = HDPaintableSurface::PaintParams::Surface::All;
  paint.FrontWallsColor = colorFrontWall;
  paint.SideWallsColor = colorSideWall;
  paint.FloorColor = colorFloor;
  return paint;
}

std::string CatalogColorEntry::ToString() const {
  const Color32 c(colorFrontWall);
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

Ref<Component> CatalogTextureEntry::GetDragObject(Vec3 /*spawnPosition*/) const {
  return StartBrush(HDSceneManager::Instance().Get(), *this);
}

HDPaintableSurface::PaintParams CatalogTextureEntry::GetPaintParams() const {
  using Surface = HDPaintableSurface::PaintParams::Surface;
  HDPaintableSurface::PaintParams paint = HDPaintableSurface::PaintParams::Blank();
  paint.AllowedSurfaces = category == CatalogCategory::Flooring    ? Surface::Floor
                          : category == CatalogCategory::Wallpaper ? Surface::Wall
                                                                   : Surface::None;
  paint.Texture = texture;
  paint.TextureOriginalSize = originalSize;
  return paint;
}

std::string CatalogTextureEntry::ToString() const {
  return fmt::format("@{} ({}x{})", texture ? texture->Name : "", originalSize.x, originalSize.y);
}

List<const ICatalogEntry*> CatalogLibrary::ListEntries() const {
  List<const ICatalogEntry*> entries;
  for (const CatalogTemplateEntry& entry : templateEntries) entries.Add(&entry);
  for (const CatalogColorEntry& entry : colorEntries) entries.Add(&entry);
  for (const CatalogTextureEntry& entry : textureEntries) entries.Add(&entry);
  return entries;
}

List<const ICatalogEntry*> CatalogLibrary::FilterEntries(CatalogCategory category) const {
  List<const ICatalogEntry*> entries;
  for (const ICatalogEntry* entry : ListEntries()) {
    if (entry->Category() == category) entries.Add(entry);
  }
  return entries;
}

const ICatalogSwatchEntry* CatalogLibrary::FindCatalogSwatchEntry(const CatalogSwatchInfo& info) const {
  if (info.Category == CatalogCategory::Paint) {
    for (const CatalogColorEntry& entry : colorEntries) {
      if (entry.id == info.Id) return &entry;
    }
    return nullptr;
  }
  for (const CatalogTextureEntry& entry : textureEntries) {
    if (entry.id == info.Id) return &entry;
  }
  return nullptr;
}

List<std::string> CatalogLibrary::GetTemplateNamesForFlippables() const {
  List<std::string> names;
  for (const CatalogTemplateEntry& entry : templateEntries) {
    if (entry.flippable) names.Add(entry.GetTemplateName());
  }
  return names;
}

void CatalogCategoriesConfig::OnAfterAssetLoad() {
  configLookup.Clear();
  for (const Entry& entry : internalEntries) configLookup.Set(entry.Category, entry);
}

const CatalogCategoriesConfig::Entry* CatalogCategoriesConfig::GetCategoryConfig(CatalogCategory category) const {
  return configLookup.Find(category);
}
