#include "startscreen/ScaleRectTransformToSafeArea.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/window/Screen.h"
#include "kit/reachkit/DeviceInfo.h"

DESCRIBE(ScaleRectTransformToSafeArea, Behaviour);

namespace {

/// The device's insets, in pixels. The screen knows them as they are now; the device information keeps those of the
/// launch, which a window that changes its size outgrows.
Kelo::ReachKit::EdgeInsets CurrentInsets() {
  const Rect safe = Screen::SafeArea();
  const Vec2 screen = Screen::Size();
  return {
      .Top = screen.y - safe.Max().y, .Left = safe.Min().x, .Bottom = safe.Min().y, .Right = screen.x - safe.Max().x};
}

}  // namespace

void ScaleRectTransformToSafeArea::OnFirstFrame() { ApplyInsets(); }

void ScaleRectTransformToSafeArea::Tick() {
  if (Screen::Size() != appliedScreen_ || Screen::SafeArea() != appliedSafeArea_) ApplyInsets();
}

void ScaleRectTransformToSafeArea::ApplyInsets() {
  appliedScreen_ = Screen::Size();
  appliedSafeArea_ = Screen::SafeArea();
  Ref<UiRect> rect = GetComponent<UiRect>();
  if (!rect) return;
  Ref<Canvas> canvas = Canvas::Of(node());
  const float pixelsPerUnit = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
  const Kelo::ReachKit::EdgeInsets insets = CurrentInsets();
  const Vec2 offsetMin = Vec2(insets.Left, insets.Bottom) / pixelsPerUnit;
  const Vec2 offsetMax = Vec2(-insets.Right, -insets.Top) / pixelsPerUnit;
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  OnInsetsApplied.Raise(offsetMin, offsetMax);
}
