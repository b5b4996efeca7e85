/*
 * Draws a whole frame: cameras below the interface, then the overlay tasks by order, then cameras
 * above it, adding up statistics on the way. A frame task starts this in the draw phase, and
 * CaptureScreen starts it on demand. With Pixels::Skipped the passes and tasks still run and are
 * counted, but the screen's surface is not touched.
 */
#include "engine/render/Rendering.h"

#include <map>

#include "engine/core/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gpu/Context.h"
#include "engine/render/gpu/Painter.h"
#include "engine/render/gpu/Surface.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

/// Every OpenGL ES 3 driver has this many.
constexpr int kMostSamples = 4;

RenderStatistics lastFrameStatistics;
int samplesPerPixel = kMostSamples;
int skippedMipLevels = 0;

// A static within a function, so that it exists whenever a static OverlayTask in another source
// file registers. Tasks of equal order run as they were registered.
std::multimap<int, void (*)(DrawList&)>& OverlayTasks() {
  static std::multimap<int, void (*)(DrawList&)> tasks;
  return tasks;
}

/// From pixels, with every z in the middle of the range.
Mat4 OverlayToClip() {
  // The z column stays zero, so whatever z a draw has is dropped.
  Mat4 matrix(0);
  matrix[0].x = 2 / Screen::Size().x;
  matrix[1].y = 2 / Screen::Size().y;
  matrix[3] = Vec4(-1, -1, 0, 1);
  return matrix;
}

RenderStatistics DrawOverlay(void (*task)(DrawList&), Pixels pixels) {
  DrawList list;
  Guarded([&] { task(list); });
  if (pixels == Pixels::Made && !list.Draws().empty()) {
    const gpu::Surface& screen = gpu::Surface::OfScreen();
    screen.Bind();
    // No colour is passed, so the cameras' picture stays beneath the overlay.
    screen.Clear(std::nullopt);
    gpu::Painter painter(screen, OverlayToClip(), gpu::DepthUse::Ignored);
    for (const DrawList::Draw& draw : list.Draws()) painter.Paint(draw);
  }
  return {0, static_cast<int>(list.Draws().size()), list.TriangleCount()};
}

// A camera that draws into a texture leaves the screen alone, and one over the interface comes too
// late to give the first layer its background.
bool WipesScreen(Ref<Camera> camera) {
  return !camera->Target && camera->Clear == CameraClear::Everything && !camera->OverInterface;
}

void DrawScreen(Pixels pixels) {
  // A copy, so cameras that come or go while drawing do not disturb the loops.
  const List<Ref<Camera>> cameras = Camera::All();
  if (pixels == Pixels::Made && std::ranges::none_of(cameras, WipesScreen)) {
    gpu::Surface::OfScreen().Bind();
    gpu::Surface::OfScreen().Clear(Color::Black());
  }

  RenderStatistics total;
  const auto count = [&](RenderStatistics part) {
    total = {total.Renderers + part.Renderers, total.DrawCalls + part.DrawCalls, total.Triangles + part.Triangles};
  };
  const auto run = [&](bool overInterface) {
    for (const Ref<Camera> camera : cameras) {
      // Asked again just before each run, since an earlier pass or task may have destroyed or
      // disabled the camera.
      if (camera && camera->IsActiveAndEnabled() && camera->OverInterface == overInterface)
        count(CameraPass::Run(camera, pixels));
    }
  };
  run(false);
  for (const auto& [order, task] : OverlayTasks()) count(DrawOverlay(task, pixels));
  run(true);
  lastFrameStatistics = total;
  if (pixels == Pixels::Made) gpu::Surface::OfScreen().Finish();
}

const FrameTask kDrawScreen(Phase::Draw, 0, [] { DrawScreen(gpu::HasWindow() ? Pixels::Made : Pixels::Skipped); });

}  // namespace

OverlayTask::OverlayTask(int order, void (*draw)(DrawList& list)) { OverlayTasks().emplace(order, draw); }

Ref<Texture> Rendering::CaptureScreen() {
  if (!gpu::EnsureContext()) return {};
  // This is a full draw, so render hooks run and Statistics tells of it afterwards.
  DrawScreen(Pixels::Made);
  List<Color32> pixels = gpu::Surface::OfScreen().ReadPicture();
  // Blending can leave any alpha on the screen; the picture is made opaque.
  for (Color32& pixel : pixels) pixel.a = 255;
  const Ref<Texture> picture = Assets::Create<Texture>(Screen::Width(), Screen::Height());
  picture->SetPixels(pixels);
  return picture;
}

const RenderStatistics& Rendering::Statistics() { return lastFrameStatistics; }
int Rendering::AntiAliasing() { return samplesPerPixel; }
// 8 becomes 4 and -1 becomes 0.
void Rendering::SetAntiAliasing(int samples) { samplesPerPixel = Clamp(samples, 0, kMostSamples); }
int Rendering::MipLimit() { return skippedMipLevels; }
void Rendering::SetMipLimit(int levels) { skippedMipLevels = std::max(levels, 0); }

}  // namespace engine
