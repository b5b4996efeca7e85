/*
 * When its `EffectObject` is turned on, writes the one setting that `Purpose` selects into each
 * listed canvas, and recolours its own renderers a frame later. The canvas reads the value when it
 * next paints, so nothing is redrawn here.
 */
#include "graphics/drawing/DrawSurfaceButton.h"

#include "graphics/drawing/DrawSurface.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(DrawSurfaceButton::PurposeEnum, SetColor, SetBrush, SetSize);
DESCRIBE(DrawSurfaceButton, Behaviour, Whiteboards, Purpose, Color, BrushIndex, SizeIndex, RendererToColor,
         RenderersToColorWhenTurnedOn);

void DrawSurfaceButton::OnCreate() { thisObject = GetComponent<EffectObject>(); }

void DrawSurfaceButton::OnFirstFrame() {
  if (RendererToColor) RendererToColor->SetColor(Color);
}

void DrawSurfaceButton::OnActivate() {
  if (thisObject) thisObject->Tappable.OnTurnedOn.Add(this, &DrawSurfaceButton::OnTurnedOn);
}

void DrawSurfaceButton::OnDeactivate() {
  if (thisObject) thisObject->Tappable.OnTurnedOn.Remove(this, &DrawSurfaceButton::OnTurnedOn);
}

void DrawSurfaceButton::OnTurnedOn(bool /*silently*/, bool /*remotely*/) {
  // Filled once and then kept, so canvases that appear later are not added; those that have gone
  // are skipped below.
  if (Whiteboards.Empty()) Whiteboards = DrawSurface::AllDrawSurfaces;
  StartRoutine(DelayedSetRendererColors());
  for (Ref<DrawSurface> canvas : Whiteboards) {
    if (!canvas) continue;
    switch (Purpose) {
      case PurposeEnum::SetColor: canvas->PaintColor = Color; break;
      case PurposeEnum::SetBrush: canvas->CurrentBrushIndex = BrushIndex; break;
      case PurposeEnum::SetSize: canvas->CurrentSizeIndex = SizeIndex; break;
      default: Log::Error("{} hasn't been properly implemented yet!", EnumName(Purpose));
    }
  }
}

Routine DrawSurfaceButton::DelayedSetRendererColors() {
  // Lets other reactions to the same press finish first, so that this colour is the one that
  // stays.
  co_await NextFrame();
  for (Ref<SvgMeshInterface> part : RenderersToColorWhenTurnedOn) part->SetColor(Color);
}
