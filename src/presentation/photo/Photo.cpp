/*
 * Renders a camera into a short-lived texture and keeps only the filtered bytes for printouts.
 * `Measure` has to come first, since `Take` sizes its texture by `Size`.
 */
#include "presentation/photo/Photo.h"

#include "engine/render/RenderTexture.h"
#include "engine/window/Screen.h"
#include "frame/CSTransform.h"
#include "graphics/drawing/DrawSurfacePrintout.h"
#include "placement/CollisionArea.h"

void Photo::Measure(const CollisionArea& area, float screenFraction) {
  const float height = screenFraction * Screen::Height();
  // An area 3 wide and 2 high, at 0.2 of a 1000-pixel screen, gives 300 by 200. The lower bound of
  // 1 keeps a tiny area from giving an empty texture.
  Size = {std::max(FloorToInt(area.GetWidth() * height / area.GetHeight()), 1), std::max(FloorToInt(height), 1)};
}

void Photo::Take(Camera& camera, PhotoFilter filter, bool allowBlur) {
  const Camera& main = *Camera::Main();
  CSTransform::SetZ(camera.node(), main.node()->Position().z);
  camera.Near = main.Near;
  camera.Far = main.Far;
  camera.Target = Assets::Create<RenderTexture>(Size.x, Size.y);
  camera.Render();
  const List<Color32> pixels = camera.Target->ReadBack();
  camera.SetEnabled(false);
  DestroyNow(std::exchange(camera.Target, nullptr));
  Bytes = PhotoFilters::ApplyAndPostProcessPixels(pixels, Size, filter, allowBlur);
}

void Photo::ApplyTo(Ref<DrawSurfacePrintout> printout) const { printout->ApplyPixels(Bytes, Size.x, Size.y); }
