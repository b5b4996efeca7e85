/*
 * Turns a swatch dragged from the catalog into a brush, and paints the wall or floor where the
 * finger lets go. StartDrag stores the swatch and shows the brush; Tick then moves it, finds the
 * surface beneath and highlights it. StopDrag paints nothing itself: it sets dragEndInProgress,
 * and later ticks hold the brush still until its eased speed has dropped far enough for
 * EndStoppedDrag to apply the paint. InitSurfaces must run before a drag can find a surface.
 */
#include "homedesigner/interior/HDPaintWallsAndFloors.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/window/Screen.h"
#include "frame/CSTransform.h"
#include "frame/ErrorHandlingUtils.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterfaceMaterialOverrider.h"
#include "homedesigner/interior/HDPaintWallsAndFloorsIcon.h"
#include "homedesigner/interior/HDSceneFurnishingContext.h"
#include "objects/VimoExtensions.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"

DESCRIBE(HDPaintWallsAndFloors, Behaviour, defaultShader, activeShader, paintbrushEffect, cursor, fxToEnableForWalls,
         fxToEnableForFloors, srcMinMaxVelocity, dstMinMaxScale, velocityEasingTimeWindow);

namespace {

constexpr Vec2 kBrushFromFinger{-0.15f, 0.25f};  ///< Inches.
// A floor stroke keeps its width and halves its height, while a wall stroke shrinks equally both
// ways.
constexpr Vec2 kFloorAspect{1, 0.5f};
constexpr Vec2 kWallAspect{0.7f, 0.7f};
constexpr float kMoveToStreak = 10;  ///< Brush travel to finger travel, for scrolling at the edges.
constexpr float kCrazyDpi = 100000;
constexpr float kInFrontOfTheRoom = 2;  ///< Vudiz z beyond the nearest that the camera shows.

}  // namespace

namespace HDPaintWallsAndFloorsBrushFX {

// The globals hold one paint at a time, so StartDrag sets them before it shows the effect.
void SetShaderGlobals(const HDPaintableSurface::PaintParams& paint) {
  static const PropertyId kBrushTex("_BrushTex"), kBrushTexel("_BrushTex_OriginalTexelSize"),
      kBrushColor1("_BrushColor1"), kBrushColor2("_BrushColor2"), kBrushColor3("_BrushColor3");
  PropertyBlock& globals = ShaderGlobals();
  globals.SetTexture(kBrushTex, paint.Texture);
  globals.SetVector(kBrushTexel, paint.GetTexelVector());
  globals.SetColor(kBrushColor1, paint.FrontWallsColor);
  globals.SetColor(kBrushColor2, paint.SideWallsColor);
  globals.SetColor(kBrushColor3, paint.FloorColor);
}

}  // namespace HDPaintWallsAndFloorsBrushFX

void HDPaintWallsAndFloors::OnCreate() {
  const Ref<TouchInputParser> area = cursor ? cursor->TouchInputParser() : Ref<TouchInputParser>();
  dragCpt.Init(paintbrushEffect, area.Get());
}

void HDPaintWallsAndFloors::OnFirstFrame() {
  // The brush and its cursor show over everything in the room.
  if (Camera::Main()) CSTransform::SetZ(transform(), VimoExtensions::FrontmostZ() + kInFrontOfTheRoom);
  if (paintbrushEffect) {
    // Kept because UpdatePaintbrushTransform overwrites the local scale; scaling from the current
    // value would compound from tick to tick.
    brushInitScale = XY(paintbrushEffect->LocalScale());
    paintbrushEffect->SetActive(false);
  }
  if (cursor && cursor->TouchInputParser())
    cursor->TouchInputParser()->OnRelease.Add(this, &HDPaintWallsAndFloors::StopDrag);
  if (!dragCpt.IsDragging) SetCursorInUse(false);
}

// Showing the icon is left to StartDrag, which knows the paint's allowed surfaces. Out of use, the
// parser is marked busy.
void HDPaintWallsAndFloors::SetCursorInUse(bool inUse) {
  if (!cursor) return;
  if (!inUse) cursor->Hide();
  if (const Ref<TouchInputParser> parser = cursor->TouchInputParser()) parser->TouchBusy = !inUse;
}

void HDPaintWallsAndFloors::InitSurfaces(HDSceneFurnishingContext& context) {
  surfaces_ = context.AllPaintableSurfaces;
  fittingContext.emplace(surfaces_);
}

Ref<TouchInputParser> HDPaintWallsAndFloors::StartDrag(const HDPaintableSurface::PaintParams& paint,
                                                       const CatalogSwatchInfo& info) {
  // A new drag may begin while the last brush is still slowing down. That paint is applied now,
  // before currentPaint and the hovered surface are taken over by the new swatch.
  if (dragEndInProgress) {
    dragEndInProgress = false;
    EndStoppedDrag();
  }
  currentPaint = paint;
  currentCatalogSwatchInfo = info;
  HDPaintWallsAndFloorsBrushFX::SetShaderGlobals(paint);
  // A main camera must exist here. The pick uses the finger's own position, without the brush's
  // offset.
  dragCpt.Pick(XY(Camera::Main()->ScreenToWorld(WithZ(Input::MousePosition()))), false);
  if (paintbrushEffect) paintbrushEffect->SetActive(true);
  SetCursorInUse(true);
  if (cursor) cursor->Show(paint.AllowedSurfaces);
  return cursor ? cursor->TouchInputParser() : Ref<TouchInputParser>();
}

void HDPaintWallsAndFloors::StopDrag(const VTouch& /*touch*/, bool /*inside*/) {
  SetCursorInUse(false);
  // The cursor is put away even when no drag is running, but then there is no ending to wait for.
  if (!dragCpt.IsDragging) return;
  dragCpt.Release();
  dragEndInProgress = true;
}

void HDPaintWallsAndFloors::EndStoppedDrag() {
  if (paintbrushEffect) paintbrushEffect->SetActive(false);
  if (!hoveredSurf) return;
  // Paint first, then clear the highlight: HighlightSurface(nullptr) also empties hoveredSurf, and
  // it puts the default shader on the material that the paint has just made. With no surface
  // hovered, the swatch is dropped.
  hoveredSurf->SetCatalogInfoAndApplyPaint(currentPaint, currentCatalogSwatchInfo);
  HighlightSurface(nullptr);
}

Vec2 HDPaintWallsAndFloors::GetRayFromCamToMouse() const {
  Vec2 p = Input::MousePosition();
  const Vec2 screen(Screen::Width(), Screen::Height());
  if (p.x > screen.x || p.y > screen.y) {
    const std::string message = fmt::format("Input.mousePosition = ({}, {})", p.x, p.y);
    Log::Warning("Input.mousePosition is out of bounds: {}", message);
    ErrorHandlingUtils::SendDiagnosticsEvent("Input.mousePosition is out of bounds", message);
  }
  float dpi = Screen::Dpi();
  if (dpi <= 0) dpi = kFallbackDpi;
  if (dpi > kCrazyDpi) {
    const std::string message = fmt::format("Screen.dpi = {}", dpi);
    Log::Warning("Screen.dpi is crazy: {}", message);
    ErrorHandlingUtils::SendDiagnosticsEvent("Screen.dpi is crazy", message);
  }
  // The offset is in inches, so it looks the same on any density: at 160 dpi it is 24 pixels left
  // and 40 up. The clamp keeps the brush on the screen near its edges, and also when an odd
  // position or dpi has been reported above.
  p += kBrushFromFinger * dpi;
  return {Clamp(p.x, 0.0f, screen.x), Clamp(p.y, 0.0f, screen.y)};
}

void HDPaintWallsAndFloors::Tick() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // Once the finger has lifted, the brush stays at its last point. Its travel is then zero, which
  // lets the eased speed fall.
  const Vec2 m = dragEndInProgress ? prevMousePos : XY(camera->ScreenToWorld(WithZ(GetRayFromCamToMouse())));
  Ref<HDPaintableSurface> surface;
  const bool brushShown = paintbrushEffect && paintbrushEffect->IsActiveSelf();
  if (!brushShown || dragCpt.IsInsideTrashArea()) {
    if (cursor) cursor->SetAllowed(true);
  } else if (fittingContext) {
    // A level segment 0.4 units wide, centred on the brush. A surface of the wrong type counts as
    // none, so it neither lights up nor takes the paint.
    HQuads::HLineSegment probe(m - Vec2(kProbeHalfWidth, 0), m + Vec2(kProbeHalfWidth, 0));
    surface = fittingContext->Fit(probe);
    if (surface && !surface->MatchesType(currentPaint.AllowedSurfaces)) surface = nullptr;
    if (cursor) cursor->SetAllowed(static_cast<bool>(surface));
  }
  // During the ending the hovered surface is frozen, so the paint goes where the finger lifted.
  // Otherwise a change of surface sets the speed to its upper bound, and the brush starts small
  // there and grows as it slows.
  if (!dragEndInProgress && surface != hoveredSurf) {
    HighlightSurface(surface);
    easedVelocity = srcMinMaxVelocity.y;
  }
  if (brushShown) UpdatePaintbrushTransform(m);
  // With the default settings and 60 ticks a second, a speed of 30 falls below 20 after 10 ticks,
  // about a sixth of a second.
  if (dragEndInProgress && easedVelocity <= srcMinMaxVelocity.x) {
    dragEndInProgress = false;
    EndStoppedDrag();
  }
  // Stored last, since UpdatePaintbrushTransform measures travel from the previous point.
  prevMousePos = m;
}

// Goes over all surfaces, so the one lit before returns to the default shader in the same pass.
// Null unlights them all and leaves the two effects as they were.
void HDPaintWallsAndFloors::HighlightSurface(Ref<HDPaintableSurface> surface) {
  for (const Ref<HDPaintableSurface>& each : surfaces_) {
    if (!each) continue;
    const Ref<Shader> shader = Shader::Find(each == surface ? activeShader : defaultShader);
    if (!shader) continue;
    for (const Ref<SVGMeshComponent>& mesh : each->SvgMeshesToPaint()) {
      const Ref<SvgMeshInterfaceMaterialOverrider> overrider =
          mesh ? mesh->GetComponent<SvgMeshInterfaceMaterialOverrider>() : Ref<SvgMeshInterfaceMaterialOverrider>();
      if (overrider && overrider->sourceMaterial) overrider->sourceMaterial->SetShader(shader);
    }
  }
  if (surface) {
    if (fxToEnableForFloors) fxToEnableForFloors->SetActive(surface->surfaceType == HDSurfType::Floor);
    if (fxToEnableForWalls) fxToEnableForWalls->SetActive(surface->surfaceType == HDSurfType::Wall);
  }
  hoveredSurf = surface;
}

void HDPaintWallsAndFloors::UpdatePaintbrushTransform(Vec2 brushPoint) {
  const Vec2 d = brushPoint - prevMousePos;
  // The floor keeps a tick of zero length from dividing by zero.
  const float dt = std::max(Time::Delta(), 1e-6f);
  easedVelocity = Lerp(easedVelocity, Length(d) / dt, dt / velocityEasingTimeWindow);
  const Vec2 q = dragCpt.Move(brushPoint, kMoveToStreak * d.x);
  CSTransform::SetXAndY(paintbrushEffect, q.x, q.y);
  if (cursor) CSTransform::SetXAndY(cursor->transform(), q.x, q.y);
  // At the defaults, a speed of 25 gives t = 0.5 and a scale of 4, which becomes 2.8 by 2.8 on a
  // wall or 4 by 2 on a floor, times the initial scale. With no surface hovered, the wall's shape
  // is used.
  const float t = InverseLerp(srcMinMaxVelocity.x, srcMinMaxVelocity.y, easedVelocity);
  const Vec2 aspect = hoveredSurf && hoveredSurf->surfaceType == HDSurfType::Floor ? kFloorAspect : kWallAspect;
  const Vec2 scale = brushInitScale * aspect * Lerp(dstMinMaxScale.x, dstMinMaxScale.y, t);
  CSTransform::SetLocalScaleXAndY(paintbrushEffect, scale.x, scale.y);
}
