#pragma once

#include "graphics/GraphicsForward.h"
#include "homedesigner/interior/CatalogSwatchInfo.h"
#include "homedesigner/interior/HDSurface.h"
#include "objects/ComponentContainer.h"

namespace engine {
class Material;
class PolygonCollider;
class Texture;
}  // namespace engine

/// A wall or floor that can be painted, papered or floored, and remembers with what. Each of its drawings chooses
/// through its material's "_ColorMix" which of a paint's three colours it shows.
class HDPaintableSurface : public ComponentContainer, public IHDSurface {
 public:
  class SerializableHDPaintableSurface;

  /// The paint that a swatch gives.
  struct PaintParams {
    enum class Surface { None = 0, All = 1, Wall = 2, Floor = 3 };

    Surface AllowedSurfaces = Surface::None;
    Ref<Texture> Texture;
    Color FrontWallsColor = Color::White();
    Color SideWallsColor{0.92f, 0.92f, 0.92f, 1};
    Color FloorColor = Color::White();
    Vec2 TextureOriginalSize{0};  ///< Pixels.

    /// White walls and floors, light grey at the sides, allowed nowhere.
    static PaintParams Blank();
    /// (1 / width, 1 / height, width, height).
    Vec4 GetTexelVector() const;
  };

  Ref<PolygonCollider> surfaceArea;  ///< The one beside it, unless set.
  HDSurfType surfaceType = HDSurfType::Wall;
  List<Ref<SVGMeshComponent>> svgMeshesToPaint;
  CatalogSwatchInfo initialCatalogSwatchInfo;  ///< What it wears: as shipped, then as painted or loaded.

  Shared<SerializableInternalCC> ConstructSerializableObject() override;
  bool MatchesType(HDSurfType type) const override { return type == surfaceType; }
  bool MatchesType(PaintParams::Surface allowed) const;
  const List<HQuads::HQuad>& HQuads() const override { return hQuads_; }
  const List<Ref<SVGMeshComponent>>& SvgMeshesToPaint() const { return svgMeshesToPaint; }

  void ApplyPaint(const PaintParams& paint);
  void TrackPaintEvent(const CatalogSwatchInfo& info) const;
  void SetCatalogInfoAndApplyPaint(const PaintParams& paint, const CatalogSwatchInfo& info);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  List<HQuads::HQuad> hQuads_;
  List<Ref<Material>> authoredMaterials_;  ///< Of each drawing, which every paint copies.
};

class HDPaintableSurface::SerializableHDPaintableSurface : public ComponentContainer::SerializableInternalCC {
 public:
  CatalogSwatchInfo catalogSwatchInfo;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
