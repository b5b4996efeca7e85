#pragma once

#include "frame/KeloTemplateReference.h"
#include "graphics/svg/SVGMeshResource.h"
#include "homedesigner/catalog/CatalogSwatchEntries.h"
#include "homedesigner/interior/CatalogSwatchInfo.h"

/// Furniture, or a thing to carry, made from its template.
class CatalogTemplateEntry : public ICatalogEntry {
 public:
  /// The preview of its tile: one entry of each list for each drawing, in drawing order.
  struct UiValues {
    Vec2 size{200, 200};
    Vec2 pivot{0.5f, 0.5f};
    float scale = 1;
    List<SVGMeshResource::Reference> svgReferences;
    List<Vec2> svgPositions;
    List<Vec2> svgScales;
    List<Quat> svgRotations;
    List<Color> svgTints;
  };

  CatalogCategory category = CatalogCategory::Chairs;
  KeloTemplateReference templateReference;
  UiValues uiValues;
  bool flippable = false;
  bool hidden = false;

  CatalogCategory Category() const override { return category; }
  Vec2 UiSize() const override { return uiValues.size; }
  Vec2 UiPivot() const override { return uiValues.pivot; }
  float UiScale() const override { return uiValues.scale; }
  bool Hidden() const override { return hidden; }
  const UiValues& TemplateUiValues() const { return uiValues; }
  /// Empty when the template is unknown.
  std::string GetTemplateName() const;
  void DoTapAction() const override;
  Ref<Component> GetDragObject(Vec3 spawnPosition) const override;
  std::string ToString() const { return templateReference.GetPath(); }

 private:
  static Routine YieldForWrappedItemBeforeDrop(Ref<Component> item);
};

/// Everything that the home designer's catalog offers.
class CatalogLibrary : public Asset {
 public:
  List<CatalogTemplateEntry> templateEntries;
  List<CatalogColorEntry> colorEntries;
  List<CatalogTextureEntry> textureEntries;

  /// Template entries first, then colours, then textures.
  List<const ICatalogEntry*> ListEntries() const;
  List<const ICatalogEntry*> FilterEntries(CatalogCategory category) const;
  /// None for an id that no entry of its kind has.
  const ICatalogSwatchEntry* FindCatalogSwatchEntry(const CatalogSwatchInfo& info) const;
  List<std::string> GetTemplateNamesForFlippables() const;
};

/// How the catalog's list lays out each category.
class CatalogCategoriesConfig : public Asset {
 public:
  struct Entry {
    CatalogCategory Category = CatalogCategory::BathroomStuff;
    float DefaultItemScale = 1;
    int ColumnCount = 1;
  };

  List<Entry> internalEntries;

  /// None for a category that it does not list.
  const Entry* GetCategoryConfig(CatalogCategory category) const;
  /// From the list, a later entry of a category over an earlier one. Done at every load.
  void RebuildLookup();

 protected:
  void OnAfterAssetLoad() override;

 private:
  Table<CatalogCategory, Entry> configLookup;
};
