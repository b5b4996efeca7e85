#pragma once

#include "engine/core/Ref.h"

namespace engine {

class DrawList;
class Texture;

/// A static one of these draws on top of all cameras in every frame; lower orders first. Coordinates are screen
/// pixels. Draws are made in the order added, whatever their depth, and start with a clear stencil.
struct OverlayTask {
  OverlayTask(int order, void (*draw)(DrawList& list));
};

struct RenderStatistics {
  int Renderers = 0;  ///< Those that a camera saw.
  int DrawCalls = 0;
  int Triangles = 0;
};

/// The drawing of whole frames. With no window, cameras still cull and sort and the render hooks still run, but no
/// pixel is made (and no graphics driver is needed) until a picture is asked for.
namespace Rendering {

/// Draws the scene as it is now, and gives the screen's picture, which the caller destroys. Without a graphics
/// driver it logs an error and gives none.
Ref<Texture> CaptureScreen();

/// Of the last frame, with or without a window.
const RenderStatistics& Statistics();

/// Samples per pixel, up to 4; 0 or 1 turns smoothing off.
int AntiAliasing();
void SetAntiAliasing(int samples);
/// How many of the largest levels of mipmapped textures are skipped.
int MipLimit();
void SetMipLimit(int levels);

}  // namespace Rendering
}  // namespace engine
