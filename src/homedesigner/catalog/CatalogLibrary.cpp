/*
 * Answers questions about what the catalog offers and carries out what a template entry does. The
 * entry lists that the library builds hold pointers into its own three lists, so they are good
 * only while the library lives and those lists keep their storage. A tap or a drag on a template
 * entry goes through the scene manager, and without a manager neither has an effect. The category
 * settings are loaded as a list and turned into a table, which is what lookups read.
 */
#include "homedesigner/catalog/CatalogLibrary.h"

#include "homedesigner/interior/HDFurniture.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "objects/Item.h"

DESCRIBE(CatalogTemplateEntry::UiValues, void, size, pivot, scale, svgReferences, svgPositions, svgScales, svgRotations,
         svgTints);
DESCRIBE(CatalogTemplateEntry, void, category, templateReference, uiValues, flippable, hidden);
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
    // A reference can be set and still resolve to no template, so both are checked before the drop
    // is scheduled.
    if (item->StartWrappedTemplateReference.HasReference() && item->StartWrappedTemplateReference.GetTemplate())
      manager->StartRoutine(YieldForWrappedItemBeforeDrop(item));
  }
  if (const Ref<HDFurniture> furniture = added.As<HDFurniture>()) furniture->TryToShowFlipButton();
}

Routine CatalogTemplateEntry::YieldForWrappedItemBeforeDrop(Ref<Component> item) {
  // The wait gives the item time to get its parent. By then the item may be gone or stand alone,
  // so both are tested again. The drop is cast from the parent, which does the wrapping, not from
  // the added item.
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

List<const ICatalogEntry*> CatalogLibrary::ListEntries() const {
  List<const ICatalogEntry*> entries;
  for (const CatalogTemplateEntry& entry : templateEntries) entries.Add(&entry);
  for (const CatalogColorEntry& entry : colorEntries) entries.Add(&entry);
  for (const CatalogTextureEntry& entry : textureEntries) entries.Add(&entry);
  return entries;
}

List<const ICatalogEntry*> CatalogLibrary::FilterEntries(CatalogCategory category) const {
  List<const ICatalogEntry*> entries;
  // Hidden entries are kept here, so a caller that lays out tiles has to leave them out itself.
  for (const ICatalogEntry* entry : ListEntries()) {
    if (entry->Category() == category) entries.Add(entry);
  }
  return entries;
}

const ICatalogSwatchEntry* CatalogLibrary::FindCatalogSwatchEntry(const CatalogSwatchInfo& info) const {
  // Only paint is looked up among the colours; any other category goes to the textures. Wallpapers
  // and floorings share that list and only the id is compared, so an id has to be unique across
  // both: of two equal ones, the earlier is found.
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

void CatalogCategoriesConfig::OnAfterAssetLoad() { RebuildLookup(); }

void CatalogCategoriesConfig::RebuildLookup() {
  // Cleared first, so that a category taken off the list does not survive a reload.
  configLookup.Clear();
  for (const Entry& entry : internalEntries) configLookup.Set(entry.Category, entry);
}

const CatalogCategoriesConfig::Entry* CatalogCategoriesConfig::GetCategoryConfig(CatalogCategory category) const {
  return configLookup.Find(category);
}
