#pragma once

#include "homedesigner/interior/HDDraggableComponent.h"
#include "homedesigner/interior/HDFurnitureFittingContext.h"
#include "homedesigner/interior/HDPaintableSurface.h"

class HDPaintWallsAndFloorsIcon;
class HDSceneFurnishingContext;
class TouchInputParser;
struct VTouch;

namespace engine {
class Shader;
}

/// The paint brush of a room. A swatch dragged out of the catalog becomes the brush, a little above and to the left
/// of the finger; the wall or floor under it lights up where the swatch may go, and when the finger lifts, the brush
/// slows to a stop and that surface takes the swatch.
class HDPaintWallsAndFloors : public Behaviour {
 public:
  static constexpr float kProbeHalfWidth = 0.2f;
  static constexpr float kFallbackDpi = 160;

  std::string defaultShader,
      activeShader;  ///< Names of the shaders of a surface's drawings, and of the one under the brush.
  Ref<Node> paintbrushEffect;
  Ref<HDPaintWallsAndFloorsIcon> cursor;
  Ref<Node> fxToEnableForWalls, fxToEnableForFloors;
  Vec2 srcMinMaxVelocity{20, 30};  ///< Vudiz units a second.
  Vec2 dstMinMaxScale{5, 3};       ///< Of the brush at rest, and at speed.
  float velocityEasingTimeWindow = 0.4f;

  void InitSurfaces(HDSceneFurnishingContext& context);
  /// The touch area that the finger now drags.
  Ref<TouchInputParser> StartDrag(const HDPaintableSurface::PaintParams& paint, const CatalogSwatchInfo& info);
  void StopDrag(const VTouch& touch, bool inside);

  Ref<HDPaintableSurface> HoveredSurface() const { return hoveredSurf; }
  bool IsDragEndInProgress() const { return dragEndInProgress; }
  const HDDraggableComponent& DragComponent() const { return dragCpt; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void EndStoppedDrag();
  /// The cursor shows, and takes the finger, only while a swatch is dragged as the brush.
  void SetCursorInUse(bool inUse);
  /// The brush's point, in screen pixels.
  Vec2 GetRayFromCamToMouse() const;
  void UpdatePaintbrushTransform(Vec2 brushPoint);
  void HighlightSurface(Ref<HDPaintableSurface> surface);

  Vec2 brushInitScale{1};
  Vec2 prevMousePos{0};
  float easedVelocity = 0;
  std::optional<HDFurnitureFittingContext<HDPaintableSurface>> fittingContext;
  Ref<HDPaintableSurface> hoveredSurf;
  HDDraggableComponent dragCpt;
  HDPaintableSurface::PaintParams currentPaint;
  CatalogSwatchInfo currentCatalogSwatchInfo;
  bool dragEndInProgress = false;
  List<Ref<HDPaintableSurface>> surfaces_;
};

/// Hands a swatch to the shader of the brush's effect.
namespace HDPaintWallsAndFloorsBrushFX {
void SetShaderGlobals(const HDPaintableSurface::PaintParams& paint);
}
