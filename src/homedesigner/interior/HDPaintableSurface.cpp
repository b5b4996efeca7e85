/*
 * Gives a wall or floor its look from a swatch and keeps that swatch for saving. On creation the
 * collider's outline is cut into quads, which the brush's search for a surface can use; on the
 * first frame the remembered swatch is looked up and applied. Later paints come through
 * SetCatalogInfoAndApplyPaint, which also records the swatch and reports it.
 */
#include "homedesigner/interior/HDPaintableSurface.h"

#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "frame/PlaysetPlugin.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterfaceMaterialOverrider.h"
#include "homedesigner/catalog/CatalogLibrary.h"
#include "homedesigner/geometry/SplitPolyPathIntoHQuads.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "persistence/Persist.h"

HDPaintableSurface::PaintParams HDPaintableSurface::PaintParams::Blank() {
  PaintParams blank;
  blank.Texture = Texture::Of(TextureShape::Square);
  return blank;
}

Vec4 HDPaintableSurface::PaintParams::GetTexelVector() const {
  // A paint without a size gives zeros instead of dividing by zero. A 256 by 128 texture gives
  // (1/256, 1/128, 256, 128).
  const Vec2 size = TextureOriginalSize;
  return {size.x != 0 ? 1 / size.x : 0, size.y != 0 ? 1 / size.y : 0, size.x, size.y};
}

DESCRIBE(HDPaintableSurface, ComponentContainer, surfaceArea, surfaceType, svgMeshesToPaint, initialCatalogSwatchInfo);

namespace {

const PropertyId kOriginalTexelSize("_MainTex_OriginalTexelSize");
const PropertyId kColorMix("_ColorMix");

}  // namespace

void HDPaintableSurface::OnCreate() {
  ComponentContainer::OnCreate();
  if (!surfaceArea) surfaceArea = GetComponent<PolygonCollider>();
  if (!surfaceArea) return;
  List<Vec2> outline;
  // The offset is in the collider's own space, so it is added before the transform. The quads are
  // worked out once, in world space, and do not follow a surface that moves later.
  for (const Vec2& point : surfaceArea->Points)
    outline.Add(XY(surfaceArea->node()->TransformPoint(WithZ(point + surfaceArea->Offset))));
  hQuads_ = HQuads::SplitPolyPathIntoHQuads::Do(outline);
}

void HDPaintableSurface::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  const ICatalogSwatchEntry* entry = manager && manager->catalogLibrary
                                         ? manager->catalogLibrary->FindCatalogSwatchEntry(initialCatalogSwatchInfo)
                                         : nullptr;
  // A swatch that the catalog does not know, or a scene without a manager or catalog, gives the
  // blank paint. Calling ApplyPaint directly keeps this first dressing out of the tracking.
  ApplyPaint(entry ? entry->GetPaintParams() : PaintParams::Blank());
}

bool HDPaintableSurface::MatchesType(PaintParams::Surface allowed) const {
  switch (allowed) {
    case PaintParams::Surface::None: return false;
    case PaintParams::Surface::All: return true;
    case PaintParams::Surface::Wall: return surfaceType == HDSurfType::Wall;
    case PaintParams::Surface::Floor: return surfaceType == HDSurfType::Floor;
  }
  // Reached only by a number outside the enum.
  throw std::out_of_range("type");
}

// Each paint is a copy of the drawing's own material, which the next paint replaces.
void HDPaintableSurface::ApplyPaint(const PaintParams& paint) {
  for (int i = 0; i < svgMeshesToPaint.Count(); ++i) {
    const Ref<SVGMeshComponent>& mesh = svgMeshesToPaint[i];
    if (!mesh) continue;
    const Ref<SvgMeshInterfaceMaterialOverrider> overrider = mesh->GetComponent<SvgMeshInterfaceMaterialOverrider>();
    if (!overrider || !overrider->sourceMaterial) {
      Log::Error("Paintable surface doesn't have a material overrider: {}", mesh->transform()->Path());
      continue;
    }
    while (authoredMaterials_.Count() <= i) authoredMaterials_.Add(nullptr);
    // Taken once, before the first copy replaces it. Later paints start from this material, so
    // nothing of an earlier paint carries over.
    if (!authoredMaterials_[i]) authoredMaterials_[i] = overrider->sourceMaterial;
    const Ref<Material> previous = overrider->sourceMaterial;
    const Ref<Material> material = authoredMaterials_[i]->Copy();
    material->SetMainTexture(paint.Texture);
    material->SetVector(kOriginalTexelSize, paint.GetTexelVector());
    // The mix weighs the three colours: (0, 1, 0) shows the side walls' colour alone, and (1, 0,
    // 0) the front walls'.
    const Vec4 mix = material->GetVector(kColorMix);
    material->SetMainColor(paint.FrontWallsColor * mix.x + paint.SideWallsColor * mix.y + paint.FloorColor * mix.z);
    overrider->SetSourceMaterial(material);
    // The old copy goes once the overrider has the new one. On the first paint the old material is
    // the authored one, which must survive for later copies.
    if (previous != authoredMaterials_[i]) Destroy(previous);
  }
}

void HDPaintableSurface::TrackPaintEvent(const CatalogSwatchInfo& info) const {
  std::string key = EnumName(info.Category);
  // Paint can go on walls and floors alike, so its key also names the surface type, as in "Paint
  // (Wall)".
  if (info.Category == CatalogCategory::Paint) key = fmt::format("{} ({})", key, EnumName(surfaceType));
  PlaysetPlugin::TrackWexoEvent("HD Surface Coloured", {{key, info.Id}});
}

void HDPaintableSurface::SetCatalogInfoAndApplyPaint(const PaintParams& paint, const CatalogSwatchInfo& info) {
  initialCatalogSwatchInfo = info;
  ApplyPaint(paint);
  TrackPaintEvent(info);
}
PERSIST(HDPaintableSurface::SerializableHDPaintableSurface, ComponentContainer::SerializableInternalCC,
        SerializableHDPaintableSurface, catalogSwatchInfo);

Shared<ComponentContainer::SerializableInternalCC> HDPaintableSurface::ConstructSerializableObject() {
  return MakeShared<SerializableHDPaintableSurface>();
}

Shared<ComponentContainer::SerializableInternalCC> HDPaintableSurface::SerializableHDPaintableSurface::Clone(
    Record target) const {
  auto copy = GetObjAsType<SerializableHDPaintableSurface>(target);
  copy->catalogSwatchInfo = catalogSwatchInfo;
  return SerializableInternalCC::Clone(copy);
}

void HDPaintableSurface::SerializableHDPaintableSurface::Save() {
  // The record takes the swatch from the live surface at the moment of saving, before the base
  // class saves its part.
  catalogSwatchInfo = Live<HDPaintableSurface>().initialCatalogSwatchInfo;
  SerializableInternalCC::Save();
}

void HDPaintableSurface::SerializableHDPaintableSurface::Load() {
  // A record without a swatch leaves the one the surface shipped with. Loading sets the swatch but
  // does not repaint; OnFirstFrame turns it into a look.
  if (!catalogSwatchInfo.Id.empty()) Live<HDPaintableSurface>().initialCatalogSwatchInfo = catalogSwatchInfo;
  SerializableInternalCC::Load();
}
