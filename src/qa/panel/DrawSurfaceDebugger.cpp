/*
 * Hands its debug settings to the DrawSurface on the same node once, at creation. Later changes to
 * the two flags stay here, while DrawColorAtUV reads DebugPixelUV anew on each request.
 */
#include "qa/panel/DrawSurfaceDebugger.h"

#include "graphics/drawing/DrawSurface.h"

DESCRIBE(DrawSurfaceDebugger, Behaviour, DebugMode, DebugPaintOnStart, DebugPixelUV);
DESCRIBE_METHODS(DrawSurfaceDebugger, DrawColorAtUV);

void DrawSurfaceDebugger::OnCreate() {
  myDrawSurface = node()->GetComponent<DrawSurface>();
  if (!myDrawSurface) return Log::Error("{} has a DrawSurfaceDebugger without a drawing canvas", node()->Path());
  myDrawSurface->DebugMode = DebugMode;
  myDrawSurface->DebugShouldPaintOnStart = DebugPaintOnStart;
  myDrawSurface->SetDebugPixel(DebugPixelUV);
}

void DrawSurfaceDebugger::DrawColorAtUV() {
  if (myDrawSurface) myDrawSurface->DrawColorAtUV(DebugPixelUV);
}
