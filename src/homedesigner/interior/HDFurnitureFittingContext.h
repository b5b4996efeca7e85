#pragma once

#include <optional>

#include "homedesigner/geometry/FitHSegInsideHQuads.h"
#include "homedesigner/geometry/HQuadRectBooleanOperations.h"
#include "homedesigner/geometry/HQuadSurfaceWithRectSubtraction.h"
#include "homedesigner/interior/HDSurface.h"

/// Finds the surface, and the place on it, where the bottom edge of a piece's footprint fits nearest to where it is,
/// clear of every obstructor. `T` is a kind of `IHDSurface`, held by `Ref`. For the main thread only.
template <class T>
class HDFurnitureFittingContext {
 public:
  struct SurfAndHQuads {
    Ref<T> Surf;
    HQuads::HQuadSurfaceWithRectSubtraction HQuads;  ///< As built, and with the obstructors cut out.
  };

  static constexpr float kVerticalDistanceWeight = 1.5f;  ///< Moving up or down counts half again as much.

  explicit HDFurnitureFittingContext(const List<Ref<T>>& surfaces) {
    for (const Ref<T>& surface : surfaces) {
      if (!surface->HQuads().Empty())
        surfacesWithHQuads.Add({surface, HQuads::HQuadSurfaceWithRectSubtraction(surface->HQuads())});
    }
  }

  /// Cuts the obstructors of each surface's kind out of it, each grown downwards by `yOffset`, the height of the
  /// footprint: a bottom edge that fits then keeps the whole footprint clear. `ignoreObstructors` lets through all
  /// but those that cannot be ignored.
  void RecalculateCollisionData(float yOffset, const List<const ISurfaceObstructor*>& obstructors,
                                bool ignoreObstructors) {
    for (SurfAndHQuads& entry : surfacesWithHQuads) {
      entry.HQuads.Reset();
      for (const ISurfaceObstructor* obstructor : obstructors) {
        if (!entry.Surf->MatchesType(obstructor->SurfaceType())) continue;
        if (ignoreObstructors && !obstructor->CantIgnore()) continue;
        Rect hole = obstructor->GetVudizCollisionRect();
        hole.y -= yOffset;
        hole.height += yOffset;
        entry.HQuads.PunchHole(hole);
      }
    }
  }

  /// The surface where `segment` fits nearest, with `segment` moved there; none, leaving it as it was, when it fits
  /// nowhere. A constraint other than the all-zero rectangle keeps it inside that rectangle.
  Ref<T> Fit(HQuads::HLineSegment& segment, const Rect& constrainToVudizRect = {}) const {
    const bool constrained = constrainToVudizRect != Rect{};
    std::optional<HQuads::HLineSegment> best;
    Ref<T> chosen;
    float bestDistance = 0;
    for (const SurfAndHQuads& entry : surfacesWithHQuads) {
      const List<HQuads::HQuad>* quads = &entry.HQuads.Current;
      if (constrained) {
        clipped_.Clear();
        for (const HQuads::HQuad& quad : *quads)
          HQuads::HQuadRectBooleanOperations::Intersect(constrainToVudizRect, quad, clipped_);
        quads = &clipped_;
      }
      const std::optional<HQuads::HLineSegment> fitted =
          HQuads::FitHSegInsideHQuads::FitClosest(*quads, segment, kVerticalDistanceWeight);
      if (!fitted) continue;
      const Vec2 offset = fitted->GetLeftPoint() - segment.GetLeftPoint();
      const float distance = Dot(offset, offset);
      if (!best || distance < bestDistance) {
        best = fitted;
        chosen = entry.Surf;
        bestDistance = distance;
      }
    }
    if (best) segment = *best;
    return chosen;
  }

  const List<SurfAndHQuads>& Surfaces() const { return surfacesWithHQuads; }

 private:
  List<SurfAndHQuads> surfacesWithHQuads;
  static inline List<HQuads::HQuad> clipped_;  ///< One for each kind of surface: fitting allocates nothing.
};
