/*
 * Turns a swatch entry into a brush that the finger drags over walls and floors. Both kinds of
 * entry describe themselves as paint parameters and an info record, and the shared helper hands
 * these to the scene's painting component, which starts the drag.
 */
#include "homedesigner/catalog/CatalogSwatchEntries.h"

#include "engine/render/Texture.h"
#include "homedesigner/interior/HDPaintWallsAndFloors.h"
#include "homedesigner/interior/HDSceneManager.h"

DESCRIBE(CatalogColorEntry, void, id, category, hidden, colorFrontWall, colorSideWall, colorFloor);
DESCRIBE(CatalogTextureEntry, void, id, category, texture, originalSize, hidden);

namespace {

Ref<Component> StartBrush(const HDSceneManager* manager, const ICatalogSwatchEntry& entry) {
  // Without a manager or its painting component there is no brush, and the caller gets an empty
  // reference.
  if (!manager || !manager->PaintWallsAndFloorsComponent()) return {};
  return manager->PaintWallsAndFloorsComponent()->StartDrag(entry.GetPaintParams(), entry.GetInfo());
}

}  // namespace

Ref<Component> CatalogColorEntry::GetDragObject(Vec3 /*spawnPosition*/) const {
  return StartBrush(HDSceneManager::Instance().Get(), *this);
}

HDPaintableSurface::PaintParams CatalogColorEntry::GetPaintParams() const {
  // Starting from blank leaves the texture fields as a blank paint has them; only the surfaces and
  // the three colours are set.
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
  // The category decides where the texture may go: flooring on floors, wallpaper on walls. With
  // any other category no surface accepts it.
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
