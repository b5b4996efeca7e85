#pragma once

#include "homedesigner/interior/CatalogSwatchInfo.h"
#include "homedesigner/interior/HDPaintableSurface.h"

/// What the catalog's views need of any of its entries.
class ICatalogEntry {
 public:
  virtual ~ICatalogEntry() = default;
  virtual CatalogCategory Category() const = 0;
  virtual Vec2 UiSize() const = 0;   ///< Of its tile.
  virtual Vec2 UiPivot() const = 0;  ///< From 0 to 1 on each axis.
  virtual float UiScale() const = 0;
  virtual bool Hidden() const = 0;  ///< Not laid out in the list.
  virtual void DoTapAction() const = 0;
  /// What follows the finger when the tile is dragged into the room.
  virtual Ref<Component> GetDragObject(Vec3 spawnPosition) const = 0;
};

/// A paint, a wallpaper or a flooring.
class ICatalogSwatchEntry {
 public:
  virtual ~ICatalogSwatchEntry() = default;
  virtual HDPaintableSurface::PaintParams GetPaintParams() const = 0;
  virtual CatalogSwatchInfo GetInfo() const = 0;
};

/// A paint: a colour for front walls, side walls and floors.
class CatalogColorEntry : public ICatalogEntry, public ICatalogSwatchEntry {
 public:
  std::string id;
  CatalogCategory category = CatalogCategory::Paint;
  bool hidden = false;
  Color colorFrontWall = Color::White();
  Color colorSideWall = Color::White();
  Color colorFloor = Color::White();

  CatalogCategory Category() const override { return category; }
  Vec2 UiSize() const override { return {76, 76}; }
  Vec2 UiPivot() const override { return {0.5f, 0.5f}; }
  float UiScale() const override { return 1; }
  bool Hidden() const override { return hidden; }
  void DoTapAction() const override {}  // Swatches are only dragged.
  Ref<Component> GetDragObject(Vec3 spawnPosition) const override;
  HDPaintableSurface::PaintParams GetPaintParams() const override;
  CatalogSwatchInfo GetInfo() const override { return {id, category}; }
  /// "#RRGGBBAA" of the front walls' colour.
  std::string ToString() const;
};

/// A wallpaper or a flooring.
class CatalogTextureEntry : public ICatalogEntry, public ICatalogSwatchEntry {
 public:
  std::string id;
  CatalogCategory category = CatalogCategory::Wallpaper;
  Ref<Texture> texture;
  Vec2 originalSize{0};  ///< Pixels.
  bool hidden = false;

  CatalogCategory Category() const override { return category; }
  Vec2 UiSize() const override { return {240, 260}; }
  Vec2 UiPivot() const override { return {0.5f, 0.5f}; }
  float UiScale() const override { return 1; }
  bool Hidden() const override { return hidden; }
  void DoTapAction() const override {}  // Swatches are only dragged.
  Ref<Component> GetDragObject(Vec3 spawnPosition) const override;
  HDPaintableSurface::PaintParams GetPaintParams() const override;
  CatalogSwatchInfo GetInfo() const override { return {id, category}; }
  std::string ToString() const;
};
